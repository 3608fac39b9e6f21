// SPDX-License-Identifier: GPL-2.0-or-later
// ShowCompressCodecConfiguration: a small dialog of an encoder's main settings.
#include "compressors.h"
#include "graph_state.h"
#include "plexo.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QSpinBox>
#include <QWindow>

#include <gst/gst.h>

#include <climits>
#include <functional>
#include <strings.h>
#include <vector>

namespace plexo {

namespace {

// An editor for one property and how to read its value back as text.
struct Field {
    // The GObject property name. On OK it is the key stored with setCompressorSetting under the
    // encoder's factory.
    QString property;
    // Reads the editor's state back as text that gst_util_set_object_arg can parse. It captures
    // the widget pointer, so it may only be called while the dialog that owns the widgets is
    // alive, which is the case inside the accepted branch.
    std::function<QString()> value;
};

// Keeps properties that can be both read and written after construction and that are not declared
// by GObject, GstObject or GstElement, so base properties such as the element name get no editor.
bool isMainSetting(const GParamSpec *spec)
{
    const GParamFlags wanted = GParamFlags(G_PARAM_READABLE | G_PARAM_WRITABLE);
    if ((spec->flags & wanted) != wanted || (spec->flags & G_PARAM_CONSTRUCT_ONLY))
        return false;
    // Settings of the encoder itself, not of GstObject or GstElement.
    return spec->owner_type != GST_TYPE_OBJECT && spec->owner_type != GST_TYPE_ELEMENT
           && spec->owner_type != G_TYPE_OBJECT;
}

// Makes one editor preset to the property's current value and appends a matching Field. It returns
// null, leaving fields untouched, for any value type other than boolean, int, uint, double, float
// and enum.
QWidget *editorFor(GObject *element, GParamSpec *spec, std::vector<Field> *fields)
{
    const QString name = QString::fromUtf8(spec->name);
    GValue current = G_VALUE_INIT;
    g_value_init(&current, spec->value_type);
    // The element handed in is made straight from its factory, so these are the element's own
    // defaults, not values stored earlier with setCompressorSetting.
    g_object_get_property(element, spec->name, &current);
    QWidget *editor = nullptr;
    if (G_IS_PARAM_SPEC_BOOLEAN(spec)) {
        auto *box = new QCheckBox;
        box->setChecked(g_value_get_boolean(&current));
        fields->push_back({name, [box] { return QString(box->isChecked() ? "true" : "false"); }});
        editor = box;
    } else if (G_IS_PARAM_SPEC_INT(spec) || G_IS_PARAM_SPEC_UINT(spec)) {
        auto *box = new QSpinBox;
        // QSpinBox holds an int, so unsigned limits and values are clamped to INT_MAX: a guint
        // maximum of 4294967295 is shown as 2147483647, and larger values cannot be entered.
        if (G_IS_PARAM_SPEC_INT(spec)) {
            auto *p = G_PARAM_SPEC_INT(spec);
            box->setRange(p->minimum, p->maximum);
            box->setValue(g_value_get_int(&current));
        } else {
            auto *p = G_PARAM_SPEC_UINT(spec);
            box->setRange(int(std::min<guint>(p->minimum, INT_MAX)), int(std::min<guint>(p->maximum, INT_MAX)));
            box->setValue(int(std::min<guint>(g_value_get_uint(&current), INT_MAX)));
        }
        fields->push_back({name, [box] { return QString::number(box->value()); }});
        editor = box;
    } else if (G_IS_PARAM_SPEC_DOUBLE(spec) || G_IS_PARAM_SPEC_FLOAT(spec)) {
        auto *box = new QDoubleSpinBox;
        // With three decimals, a value with finer precision is rounded. After OK the rounded value
        // is what gets stored.
        box->setDecimals(3);
        if (G_IS_PARAM_SPEC_DOUBLE(spec)) {
            box->setRange(G_PARAM_SPEC_DOUBLE(spec)->minimum, G_PARAM_SPEC_DOUBLE(spec)->maximum);
            box->setValue(g_value_get_double(&current));
        } else {
            box->setRange(G_PARAM_SPEC_FLOAT(spec)->minimum, G_PARAM_SPEC_FLOAT(spec)->maximum);
            box->setValue(g_value_get_float(&current));
        }
        // QString::number always writes '.' as the decimal point, whatever the locale, which is
        // what the text parser expects.
        fields->push_back({name, [box] { return QString::number(box->value()); }});
        editor = box;
    } else if (G_IS_PARAM_SPEC_ENUM(spec)) {
        auto *box = new QComboBox;
        GEnumClass *enumClass = G_PARAM_SPEC_ENUM(spec)->enum_class;
        // Items follow the enum class order. The item whose value equals the current one becomes
        // selected, and its nick is the text stored on OK.
        for (guint i = 0; i < enumClass->n_values; ++i) {
            box->addItem(QString::fromUtf8(enumClass->values[i].value_nick));
            if (enumClass->values[i].value == g_value_get_enum(&current))
                box->setCurrentIndex(int(i));
        }
        fields->push_back({name, [box] { return box->currentText(); }});
        editor = box;
    }
    g_value_unset(&current);
    if (editor)
        editor->setObjectName(name);
    return editor;
}

} // namespace

} // namespace plexo

extern "C" {

// Shows a modal dialog of the encoder's main settings and stores every field on OK. Returns
// PLEXO_S_OK for both OK and Cancel, 1 when the name is not listed, and PLEXO_E_POINTER for a null
// name.
PLEXO_API PlexoResult ShowCompressCodecConfiguration(PlexoWindowId owner, const char *codecName)
{
    using namespace plexo;
    if (!codecName)
        return PLEXO_E_POINTER;
    const Compressor *found = nullptr;
    const std::vector<Compressor> list = compressors(CompressorKind::Video);
    // When several entries match without case, the last one is kept. found points into list, which
    // lives until the function returns.
    for (const Compressor &c : list)
        if (!strcasecmp(c.friendlyName.c_str(), codecName))
            found = &c;
    if (!found)
        return 1; // the enumeration ended without it
    // The dialog needs the host program's GUI; a process without one gets an error.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return PlexoResult(0x80070032); // not supported here

    GstElement *element = gst_element_factory_make(found->factory.c_str(), nullptr);
    if (!element)
        return PLEXO_E_FAIL;
    // Sinks the floating reference so that the unref below destroys the element.
    gst_object_ref_sink(element);
    QDialog dialog;
    dialog.setWindowTitle(QString::fromStdString(found->friendlyName));
    auto *form = new QFormLayout(&dialog);
    std::vector<Field> fields;
    guint count = 0;
    GParamSpec **specs = g_object_class_list_properties(G_OBJECT_GET_CLASS(element), &count);
    for (guint i = 0; i < count; ++i) {
        if (!isMainSetting(specs[i]))
            continue;
        if (QWidget *editor = editorFor(G_OBJECT(element), specs[i], &fields)) {
            editor->setToolTip(QString::fromUtf8(g_param_spec_get_blurb(specs[i])));
            form->addRow(QString::fromUtf8(g_param_spec_get_nick(specs[i])), editor);
        }
    }
    g_free(specs);
    // The element can go once every editor has copied its value and the nick and blurb are
    // converted: fields hold widgets only.
    gst_object_unref(element);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    // winId forces a native window so windowHandle is not null. The owner's native id is wrapped
    // as a foreign window and made the transient parent, keeping the dialog above it. With no
    // owner, the dialog has no parent.
    if (owner) {
        dialog.winId();
        if (QWindow *ownerWindow = QWindow::fromWinId(WId(owner)))
            dialog.windowHandle()->setTransientParent(ownerWindow);
    }
    // exec runs a local event loop until OK or Cancel.
    if (dialog.exec() == QDialog::Accepted) {
        // Applied to the next recording that uses this compressor.
        for (const Field &field : fields)
            setCompressorSetting(found->factory, field.property.toStdString(),
                                 field.value().toStdString());
    }
    return PLEXO_S_OK;
}

} // extern "C"
