// SPDX-License-Identifier: GPL-2.0-or-later
// The floating tool palette of annotation mode: announces tool, colour, width, transparency and font.
#include "annotation/annotationform.h"

#include "annotation/annotationimages.h"
#include "core/brand.h"
#include "core/language.h"
#include "core/resources.h"
#include "core/settingsstore.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFontComboBox>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QWindow>

namespace {

// Key of the dynamic property in which setImage records the file name each widget shows, and which
// imageOf reads back.
const char *const kImageProperty = "kestrixImage";

// One pen colour: the QColor that PenColorChanged announces, and the swatch picture shown on its
// button and in the current-colour label.
struct ColorEntry {
    QColor color;
    const char *swatch;
};

// Black and white are deliberately not pure: pure black vanishes on dark slides.
const ColorEntry kColors[8] = {
    {QColor(255, 0, 0), "ANT_CB_R.bmp"},   {QColor(1, 1, 1), "ANT_CB_BK.bmp"},
    {QColor(0, 255, 0), "ANT_CB_G.bmp"},   {QColor(255, 0, 255), "ANT_CB_P.bmp"},
    {QColor(240, 240, 240), "ANT_CB_W.bmp"}, {QColor(0, 255, 255), "ANT_CB_B.bmp"},
    {QColor(255, 255, 0), "ANT_CB_Y.bmp"}, {QColor(0, 0, 255), "ANT_CB_DB.bmp"},
};

// One transparency step. value is what TransparencyChanged announces. stem begins the button's
// picture names and is completed with "_up.bmp" or "_down.bmp".
struct TransEntry {
    qreal value;
    const char *stem;
};

// Index i belongs to the button named Trans followed by i. The announced value falls from 1.0 at
// button 0 to 0.11 at button 6.
const TransEntry kTrans[7] = {
    {1.0, "ANT_Trans_0"},     {0.855, "ANT_Trans_14_25"}, {0.7125, "ANT_Trans_28_5"},
    {0.57, "ANT_Trans_42_75"}, {0.35, "ANT_Trans_57"},    {0.22, "ANT_Trans_71_25"},
    {0.11, "ANT_Trans_85_5"},
};

// Held as text because the size box shows these strings and handleFontChange reads them back with
// toInt; index 8 is "20".
const char *const kFontSizes[] = {"8",  "9",  "10", "11", "12", "14", "16", "18",
                                  "20", "22", "24", "26", "28", "36", "48", "72"};

// The pictures of this window live in the AnnotationWnd folder below the image folder, so
// "ANT_BK.bmp" is loaded through annotationPixmap as "AnnotationWnd/ANT_BK.bmp".
QPixmap annotationWnd(const QString &file)
{
    return annotationPixmap(QStringLiteral("AnnotationWnd/") + file);
}

} // namespace

AnnotationForm::AnnotationForm(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("AnnotationForm"));
    setWindowTitle(tr("Annotation"));
    // The window is larger than the palette picture; the mask set at the end of the constructor
    // cuts it down to the background rectangle.
    resize(496, 627);
    // The widgets must exist before connectWidgets wires them and before the initial choices below
    // set their pictures.
    buildWidgets();
    connectWidgets();

    // The initial choices go through the ordinary handlers so that fields, pressed pictures and
    // the colour label agree from the start. They select width 8 (the spin box value), the pointer
    // tool, the red pen and the fully opaque step 0.
    LineWidthChanged(8);
    PointerButtonClicked();
    RedImageButtonClicked();
    Trans0ButtonClicked();

    // Frameless, kept above other windows and shown as a tool window. The title picture takes over
    // moving the window (see TitleImageClicked).
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool);
    setWindowIcon(QIcon(resourcePath(currentBrand().icon)));
    // With a transparent background, the area around the palette picture shows through wherever a
    // compositor is running.
    setAttribute(Qt::WA_TranslucentBackground);
    // Without a compositing manager the see-through margin would be painted
    // black over the picture: the window takes input and paint only where the palette is.
    setMask(QRegion(m_background->geometry()));
}

QString AnnotationForm::imageOf(const QWidget *widget)
{
    return widget->property(kImageProperty).toString();
}

void AnnotationForm::setImage(QWidget *widget, const QString &file)
{
    // The name is recorded before loading, so imageOf reports the requested file even when the
    // picture is missing and the pixmap comes back null.
    widget->setProperty(kImageProperty, file);
    const QPixmap pixmap = annotationWnd(file);
    // Buttons show the picture as their icon and labels as their pixmap. Any other widget type
    // only gets the recorded name.
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        button->setIcon(QIcon(pixmap));
    else if (auto *label = qobject_cast<QLabel *>(widget))
        label->setPixmap(pixmap);
}

QPushButton *AnnotationForm::makeButton(const char *name, const QRect &geometry,
                                        const QString &tooltip)
{
    auto *button = new QPushButton(this);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    // The icon is as large as the button, so the picture fills it. The flat, borderless style
    // leaves nothing of the button itself visible.
    button->setIconSize(geometry.size());
    button->setFlat(true);
    button->setStyleSheet(QStringLiteral("border:0px"));
    // An empty tooltip (the default) leaves the button without one.
    if (!tooltip.isEmpty())
        button->setToolTip(tooltip);
    return button;
}

void AnnotationForm::buildWidgets()
{
    // It is created first so that every widget made after it is stacked above it, because Qt
    // stacks sibling widgets in creation order. Its rectangle, 180 by 471 at (84, 40), is also the
    // window mask.
    m_background = new QLabel(this);
    m_background->setObjectName(QStringLiteral("Bk_label"));
    m_background->setGeometry(84, 40, 180, 471);
    // Scaled so the background picture fills that rectangle whatever its own size.
    m_background->setScaledContents(true);
    setImage(m_background, QStringLiteral("ANT_BK.bmp"));

    // The title bar picture covers the top 25 pixels of the background. The close button is made
    // after it and lies on its right end.
    m_titleImage = makeButton("TitleImage", QRect(84, 40, 180, 25));
    m_titleImage->setFocusPolicy(Qt::NoFocus);
    setImage(m_titleImage, QStringLiteral("ANT_TB.bmp"));
    m_closeImage = makeButton("CloseImage", QRect(238, 40, 21, 23));
    setImage(m_closeImage, QStringLiteral("ANT_Close_up.bmp"));

    m_pointer = makeButton("PointerButton", QRect(106, 76, 45, 45), tr("Pointer"));
    m_laser = makeButton("LaserButton", QRect(151, 76, 45, 45), tr("Laser"));
    m_text = makeButton("TxtInputButton", QRect(196, 76, 45, 45), tr("Text"));
    m_line = makeButton("LineButton", QRect(106, 121, 45, 45), tr("Line"));
    m_ellipse = makeButton("EllipseButton", QRect(151, 121, 45, 45), tr("Ellipse"));
    m_rectangle = makeButton("RectangleButton", QRect(196, 121, 45, 45), tr("Rectangle"));
    m_pencil = makeButton("PencilButton", QRect(106, 166, 45, 45), tr("Free-hand"));
    m_eraser = makeButton("EraserButton", QRect(151, 166, 45, 45), tr("Eraser"));
    m_clear = makeButton("ClearButton", QRect(196, 166, 45, 45));
    m_undo = makeButton("UndoButton", QRect(106, 211, 45, 45));
    m_redo = makeButton("RedoButton", QRect(151, 211, 45, 45));
    m_delete = makeButton("DeleteButton", QRect(196, 211, 45, 45));
    for (QPushButton *b : {m_undo, m_redo, m_delete})
        b->setFocusPolicy(Qt::NoFocus);
    // Gives every numbered button its released picture: 0 to 6 and 9 are tools, and 10 to 13 are
    // clear, undo, redo and delete. Only 11 to 13 use the lower-case "_up" suffix, the same names
    // releaseAction uses.
    for (int n : {0, 1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13}) {
        const char *stem = nullptr;
        if (QAbstractButton *b = toolButton(n, &stem))
            setImage(b, QLatin1String(stem) + (n >= 11 ? "_up.bmp" : "_Up.bmp"));
    }

    m_colorBackground = new QLabel(this);
    m_colorBackground->setObjectName(QStringLiteral("BkColorLabel"));
    m_colorBackground->setGeometry(90, 280, 56, 44);
    setImage(m_colorBackground, QStringLiteral("ANT_CB.bmp"));
    // Shows the current colour's swatch inside the frame picture. setColor fills it, so it stays
    // empty until the constructor picks red.
    m_colorLabel = new QLabel(this);
    m_colorLabel->setObjectName(QStringLiteral("ColorLabel"));
    m_colorLabel->setGeometry(104, 291, 28, 22);

    // Maps each screen position to a kColors index. m_colorButtons is filled by colour index, not
    // by screen order, so its entries line up with colorSlots in connectWidgets. For example,
    // RedImageButton at (174, 280) has index 0, becomes m_colorButtons[0], and is wired to
    // RedImageButtonClicked, which selects kColors[0].
    struct { const char *name; int x, y; int color; } swatches[8] = {
        {"BlackImageButton", 146, 280, 1}, {"RedImageButton", 174, 280, 0},
        {"YellowImageButton", 201, 280, 6}, {"PinkImageButton", 229, 280, 3},
        {"WhiteImageButton", 146, 302, 4}, {"AquaImageButton", 174, 302, 5},
        {"GreenImageButton", 202, 302, 2}, {"BlueImageButton", 229, 302, 7},
    };
    for (const auto &s : swatches) {
        QPushButton *b = makeButton(s.name, QRect(s.x, s.y, 28, 22));
        setImage(b, QLatin1String(kColors[s.color].swatch));
        m_colorButtons[s.color] = b;
    }

    m_lineWidthLabel = new QLabel(this);
    m_lineWidthLabel->setObjectName(QStringLiteral("LineWidthLabel"));
    m_lineWidthLabel->setGeometry(90, 330, 117, 30);
    setImage(m_lineWidthLabel, QStringLiteral("ANT_LineWidth.bmp"));

    m_lineWidth = new QSpinBox(this);
    m_lineWidth->setObjectName(QStringLiteral("LineWidthspinBox"));
    m_lineWidth->setGeometry(215, 330, 41, 31);
    m_lineWidth->setFont(QFont(QStringLiteral("Times New Roman"), 12));
    // Click focus only: out of the tab chain, yet a width can still be typed.
    m_lineWidth->setFocusPolicy(Qt::ClickFocus);
    m_lineWidth->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    // valueChanged fires only when editing finishes or an arrow is used, so typing "12" announces
    // 12 once instead of 1 and then 12.
    m_lineWidth->setKeyboardTracking(false);
    // The range 1 to 16 keeps every width within the quint8 m_penWidth.
    m_lineWidth->setRange(1, 16);
    m_lineWidth->setValue(8);

    // Places four steps on the first row and three on the second, with x = 90 + 40 * (i % 4).
    // Buttons 0 to 3 sit at x 90, 130, 170 and 210 with y 380. Buttons 4 and 5 sit at x 90 and 130
    // with y 419, and button 6 at x 170 with y 420.
    for (int i = 0; i < 7; ++i) {
        const int x = 90 + 40 * (i % 4);
        const int y = i < 4 ? 380 : (i == 6 ? 420 : 419);
        // Builds the object names Trans0Button to Trans6Button. The QByteArray lives until
        // makeButton has turned the name into a QString.
        const QByteArray name = "Trans" + QByteArray::number(i) + "Button";
        m_transButtons[i] = makeButton(name.constData(), QRect(x, y, 35, 35));
        setImage(m_transButtons[i], QLatin1String(kTrans[i].stem) + "_up.bmp");
    }

    m_fontCombo = new QFontComboBox(this);
    m_fontCombo->setObjectName(QStringLiteral("fontCombo"));
    m_fontCombo->setGeometry(90, 480, 111, 24);
    m_fontCombo->setEditable(false);
    // Only the family matters later: handleFontChange replaces the point size with the size box's
    // value whenever that value is positive.
    m_fontCombo->setCurrentFont(QFont(QStringLiteral("Arial"), 12));

    m_fontSizeCombo = new QComboBox(this);
    m_fontSizeCombo->setObjectName(QStringLiteral("fontSizeCombo"));
    m_fontSizeCombo->setGeometry(214, 480, 42, 25);
    m_fontSizeCombo->setFont(QFont(QStringLiteral("Times New Roman"), 12));
    m_fontSizeCombo->setFocusPolicy(Qt::NoFocus);
    m_fontSizeCombo->setEditable(false);
    m_fontSizeCombo->setMaxVisibleItems(20);
    // The items are added before connectWidgets runs, so the index changes made here (to the first
    // item when filled, then to index 8, "20") call no handler.
    for (const char *size : kFontSizes)
        m_fontSizeCombo->addItem(QLatin1String(size));
    m_fontSizeCombo->setCurrentIndex(8);
}

void AnnotationForm::connectWidgets()
{
    // Tools react on clicked, that is, on a release inside the button.
    connect(m_pointer, &QPushButton::clicked, this, &AnnotationForm::PointerButtonClicked);
    connect(m_rectangle, &QPushButton::clicked, this, &AnnotationForm::RectangleButtonClicked);
    connect(m_ellipse, &QPushButton::clicked, this, &AnnotationForm::EllipseButtonClicked);
    connect(m_line, &QPushButton::clicked, this, &AnnotationForm::LineButtonClicked);
    connect(m_laser, &QPushButton::clicked, this, &AnnotationForm::LaserButtonClicked);
    connect(m_text, &QPushButton::clicked, this, &AnnotationForm::TxtInputButtonClicked);
    connect(m_pencil, &QPushButton::clicked, this, &AnnotationForm::PencilButtonClicked);
    connect(m_eraser, &QPushButton::clicked, this, &AnnotationForm::EraserButtonClicked);

    // Clear, undo, redo and delete use pressed and released instead, so their down picture shows
    // for as long as the button is held.
    connect(m_clear, &QPushButton::pressed, this, &AnnotationForm::ClearButtonPress);
    connect(m_clear, &QPushButton::released, this, &AnnotationForm::ClearButtonRelease);
    connect(m_undo, &QPushButton::pressed, this, &AnnotationForm::UndoButtonPress);
    connect(m_undo, &QPushButton::released, this, &AnnotationForm::UndoButtonRelease);
    connect(m_redo, &QPushButton::pressed, this, &AnnotationForm::RedoButtonPress);
    connect(m_redo, &QPushButton::released, this, &AnnotationForm::RedoButtonRelease);
    connect(m_delete, &QPushButton::pressed, this, &AnnotationForm::DeleteButtonPress);
    connect(m_delete, &QPushButton::released, this, &AnnotationForm::DeleteButtonRelease);

    using Slot = void (AnnotationForm::*)();
    // Ordered like kColors, which matches the indexes under which buildWidgets stored
    // m_colorButtons.
    const Slot colorSlots[8] = {
        &AnnotationForm::RedImageButtonClicked,   &AnnotationForm::BlackImageButtonClicked,
        &AnnotationForm::GreenImageButtonClicked, &AnnotationForm::PinkImageButtonClicked,
        &AnnotationForm::WhiteImageButtonClicked, &AnnotationForm::AquaImageButtonClicked,
        &AnnotationForm::YellowImageButtonClicked, &AnnotationForm::BlueImageButtonClicked,
    };
    for (int i = 0; i < 8; ++i)
        connect(m_colorButtons[i], &QPushButton::clicked, this, colorSlots[i]);
    // Ordered like kTrans and m_transButtons.
    const Slot transSlots[7] = {
        &AnnotationForm::Trans0ButtonClicked, &AnnotationForm::Trans1ButtonClicked,
        &AnnotationForm::Trans2ButtonClicked, &AnnotationForm::Trans3ButtonClicked,
        &AnnotationForm::Trans4ButtonClicked, &AnnotationForm::Trans5ButtonClicked,
        &AnnotationForm::Trans6ButtonClicked,
    };
    for (int i = 0; i < 7; ++i)
        connect(m_transButtons[i], &QPushButton::clicked, this, transSlots[i]);

    connect(m_lineWidth, &QSpinBox::valueChanged, this, &AnnotationForm::LineWidthChanged);
    connect(m_fontCombo, &QFontComboBox::currentFontChanged, this,
            &AnnotationForm::currentFontChanged);
    // The index is ignored; the handler takes the item text, which is always one of kFontSizes.
    connect(m_fontSizeCombo, &QComboBox::currentIndexChanged, this,
            [this](int) { fontSizeChanged(m_fontSizeCombo->currentText()); });
    // Connected to pressed rather than clicked, so the system move starts while the mouse button
    // is still held on the title bar.
    connect(m_titleImage, &QPushButton::pressed, this, &AnnotationForm::TitleImageClicked);
    connect(m_closeImage, &QPushButton::clicked, this, &AnnotationForm::CloseAnnotationForm);
}

// The image table shared by tool changes: tools 0 to 6 and 9, action buttons 10 to 13.
QAbstractButton *AnnotationForm::toolButton(int number, const char **stem) const
{
    // The table is rebuilt from the current member pointers on every call. A number with no row,
    // such as 7 or 8, returns nullptr and leaves *stem untouched.
    struct Row { int number; QPushButton *button; const char *stem; };
    const Row rows[] = {
        {0, m_pointer, "ANT_Pointer"},  {1, m_rectangle, "ANT_DrawRect"},
        {2, m_ellipse, "ANT_DrawEllipse"}, {3, m_line, "ANT_DrawLine"},
        {4, m_laser, "ANT_Laser"},      {5, m_text, "ANT_Text"},
        {6, m_pencil, "ANT_Pencil"},    {9, m_eraser, "ANT_Eraser"},
        {10, m_clear, "ANT_ClearAll"},  {11, m_undo, "Undo"},
        {12, m_redo, "Redo"},           {13, m_delete, "Delete"},
    };
    for (const Row &row : rows) {
        if (row.number == number) {
            *stem = row.stem;
            return row.button;
        }
    }
    return nullptr;
}

void AnnotationForm::setTool(int tool)
{
    m_tool = quint8(tool);
    updateTool();
}

void AnnotationForm::updateTool()
{
    // The previous tool's button is raised before the new one is pressed. Selecting the active
    // tool again, such as the pointer while the pointer is active, therefore ends with its picture
    // down.
    const char *stem = nullptr;
    if (QAbstractButton *b = toolButton(m_previousTool, &stem))
        setImage(b, QLatin1String(stem) + "_Up.bmp");
    // m_previousTool is updated here so that the next call raises this tool's button.
    m_previousTool = m_tool;
    if (QAbstractButton *b = toolButton(m_tool, &stem))
        setImage(b, QLatin1String(stem) + "_Down.bmp");
    // Choosing the text tool re-announces the current font and size first, so FontTypeChanged
    // comes before AnnotationToolChanged(5).
    if (m_tool == 5)
        handleFontChange();
    emit AnnotationToolChanged(m_tool);
}

void AnnotationForm::PointerButtonClicked() { setTool(0); }
void AnnotationForm::RectangleButtonClicked() { setTool(1); }
void AnnotationForm::EllipseButtonClicked() { setTool(2); }
void AnnotationForm::LineButtonClicked() { setTool(3); }
void AnnotationForm::LaserButtonClicked() { setTool(4); }
void AnnotationForm::TxtInputButtonClicked() { setTool(5); }
void AnnotationForm::PencilButtonClicked() { setTool(6); }
void AnnotationForm::EraserButtonClicked() { setTool(9); }

// The action happens on press so that a long press still triggers exactly once.
void AnnotationForm::pressAction(QPushButton *button, const char *stem,
                                 void (AnnotationForm::*signal)())
{
    // Only the clear-all pictures use the capitalised "_Down" and "_Up" suffixes; the stem text
    // decides this, not the button.
    const bool lower = qstrcmp(stem, "ANT_ClearAll") != 0;
    setImage(button, QLatin1String(stem) + (lower ? "_down.bmp" : "_Down.bmp"));
    // Signals are member functions, so calling one through the pointer emits it. The down picture
    // is already in place when the signal is emitted.
    emit (this->*signal)();
}

void AnnotationForm::releaseAction(QPushButton *button, const char *stem)
{
    const bool lower = qstrcmp(stem, "ANT_ClearAll") != 0;
    // Release only restores the picture and emits nothing, so each press runs the action once.
    setImage(button, QLatin1String(stem) + (lower ? "_up.bmp" : "_Up.bmp"));
}

void AnnotationForm::ClearButtonPress()
{
    pressAction(m_clear, "ANT_ClearAll", &AnnotationForm::ClearButtonTriggered);
}
void AnnotationForm::ClearButtonRelease() { releaseAction(m_clear, "ANT_ClearAll"); }
void AnnotationForm::UndoButtonPress()
{
    pressAction(m_undo, "Undo", &AnnotationForm::UndoButtonTriggered);
}
void AnnotationForm::UndoButtonRelease() { releaseAction(m_undo, "Undo"); }
void AnnotationForm::RedoButtonPress()
{
    pressAction(m_redo, "Redo", &AnnotationForm::RedoButtonTriggered);
}
void AnnotationForm::RedoButtonRelease() { releaseAction(m_redo, "Redo"); }
void AnnotationForm::DeleteButtonPress()
{
    pressAction(m_delete, "Delete", &AnnotationForm::DeleteButtonTriggered);
}
void AnnotationForm::DeleteButtonRelease() { releaseAction(m_delete, "Delete"); }

void AnnotationForm::setColor(int index)
{
    // The index follows kColors. For example, WhiteImageButtonClicked calls setColor(4), which
    // shows ANT_CB_W.bmp in the label and announces QColor(240, 240, 240).
    m_colorIndex = quint8(index);
    if (m_colorIndex > 7)
        return;
    setImage(m_colorLabel, QLatin1String(kColors[m_colorIndex].swatch));
    emit PenColorChanged(kColors[m_colorIndex].color);
}

void AnnotationForm::RedImageButtonClicked() { setColor(0); }
void AnnotationForm::BlackImageButtonClicked() { setColor(1); }
void AnnotationForm::GreenImageButtonClicked() { setColor(2); }
void AnnotationForm::PinkImageButtonClicked() { setColor(3); }
void AnnotationForm::WhiteImageButtonClicked() { setColor(4); }
void AnnotationForm::AquaImageButtonClicked() { setColor(5); }
void AnnotationForm::YellowImageButtonClicked() { setColor(6); }
void AnnotationForm::BlueImageButtonClicked() { setColor(7); }

void AnnotationForm::setTransparency(int index)
{
    // The previous step's button is raised before the chosen one is pressed, so choosing the
    // active step again leaves it down. For example, Trans4ButtonClicked presses button 4 and
    // announces 0.35.
    m_transIndex = quint8(index);
    if (m_previousTransIndex <= 6)
        setImage(m_transButtons[m_previousTransIndex],
                 QLatin1String(kTrans[m_previousTransIndex].stem) + "_up.bmp");
    m_previousTransIndex = m_transIndex;
    if (m_transIndex > 6)
        return;
    setImage(m_transButtons[m_transIndex], QLatin1String(kTrans[m_transIndex].stem) + "_down.bmp");
    // Listeners receive the kTrans value, not the index.
    emit TransparencyChanged(kTrans[m_transIndex].value);
}

void AnnotationForm::Trans0ButtonClicked() { setTransparency(0); }
void AnnotationForm::Trans1ButtonClicked() { setTransparency(1); }
void AnnotationForm::Trans2ButtonClicked() { setTransparency(2); }
void AnnotationForm::Trans3ButtonClicked() { setTransparency(3); }
void AnnotationForm::Trans4ButtonClicked() { setTransparency(4); }
void AnnotationForm::Trans5ButtonClicked() { setTransparency(5); }
void AnnotationForm::Trans6ButtonClicked() { setTransparency(6); }

void AnnotationForm::LineWidthChanged(int value)
{
    // The constructor also calls this directly with 8. That matches the spin box, whose
    // setValue(8) ran before the connection existed.
    m_penWidth = quint8(value);
    emit PenWidthChanged(value);
}

void AnnotationForm::currentFontChanged(const QFont &) { handleFontChange(); }
void AnnotationForm::fontSizeChanged(const QString &) { handleFontChange(); }

void AnnotationForm::handleFontChange()
{
    // Takes the family from the font box and the size from the size box. With Arial and "20", the
    // form stores and announces Arial at 20 points with size 20. A size text that is not a
    // positive number leaves the font's own size but still announces that number.
    QFont font = m_fontCombo->currentFont();
    const int size = m_fontSizeCombo->currentText().toInt();
    if (size > 0)
        font.setPointSize(size);
    m_font = font;
    m_fontSize = size;
    emit FontTypeChanged(font, size);
}

void AnnotationForm::AnnotationFormShow()
{
    // The line-width label is replaced on every show, so a language changed in the settings takes
    // effect the next time the palette appears. An index outside 0 to LanguageCount - 1 keeps the
    // picture the label had.
    const int language = SettingsStore::record().Language;
    if (language >= 0 && language < LanguageCount)
        setImage(m_lineWidthLabel, languageImagePrefix(language) + QStringLiteral("_LineWidth.bmp"));
    show();
}

void AnnotationForm::CloseAnnotationForm()
{
    // Announces tool 0 before close() leads to closeEvent and AnnotationFormClose.
    setTool(0);
    close();
}

void AnnotationForm::textitemSelected(QGraphicsItem *) {}

void AnnotationForm::TitleImageClicked()
{
    // Let the window manager move the frameless palette with the mouse.
    if (QWindow *w = windowHandle())
        w->startSystemMove();
}

void AnnotationForm::closeEvent(QCloseEvent *event)
{
    // Runs for every close, whether it comes through CloseAnnotationForm or from the window
    // manager. The base handler then accepts the event.
    emit AnnotationFormClose();
    QWidget::closeEvent(event);
}
