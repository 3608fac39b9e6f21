// SPDX-License-Identifier: GPL-2.0-or-later
// Wire form of the vendor register dialects and the request sequences built on it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace plexo {

using PropertySetId = std::array<uint8_t, 16>; // GUID bytes in their binary (little-endian) layout

// {28F03370-6311-4A2E-BA2C-6890EB334016}: generic, Plover, sensor bridge and wireless list.
extern const PropertySetId kGenericPropertySet;
// {F679EF5B-54DF-4BFC-B8CB-CA7E89A5233F}
extern const PropertySetId kHeronPropertySet;
// {63610682-5070-49AB-B8CC-B3855E8D221D}
extern const PropertySetId kEgretPropertySet;

enum class Dialect { Generic, Heron, Egret, Plover, PloverFocus };

constexpr uint32_t kPropertyFlagsGet = 0x10000001; // topology + get
constexpr uint32_t kPropertyFlagsSet = 0x10000002; // topology + set

// One property request as a kernel-streaming property header describes it.
struct PropertyRequest {
    PropertySetId set{};
    uint32_t id = 0;
    uint32_t flags = 0;
    uint32_t node = 0;
    size_t headerLength = 32; // 24 when the request carries no node

    bool isSet() const { return flags == kPropertyFlagsSet; }
    // The header bytes as sent: set, id, flags, then node and reserved (zero) in the long form.
    std::array<uint8_t, 32> headerBytes() const;
};

PropertyRequest dialectRequest(Dialect dialect, bool set);

using RegisterData = std::array<uint8_t, 4>;
RegisterData writeData(int address, int value);
// Step 1 of a generic, Heron or Egret read; the Plover read's only request.
RegisterData readSelectData(Dialect dialect, int address);
RegisterData focusModeData(int mode);

// Where requests go: the camera behind the graph. Returns 0 or an error code
// (the HRESULT a property call would have returned).
class PropertyChannel
{
public:
    virtual ~PropertyChannel() = default;
    virtual int32_t transfer(const PropertyRequest &request, uint8_t *data, uint32_t size) = 0;
};

// The request sequences. Callers hold the register lock across each one, so a
// read's set/get pair never interleaves with another register call.
int32_t writeRegister(PropertyChannel &channel, Dialect dialect, int address, int value);
// Byte 2 of the answer, or bytes 2-3 for Egret. *value is written only on success.
int32_t readRegister(PropertyChannel &channel, Dialect dialect, int address, uint16_t *value);
int32_t setPloverFocusMode(PropertyChannel &channel, int mode);

// The I2C bridge to the image sensor through registers 0x10D0-0x10D9 of the
// generic dialect. Both return 1 on success, else 0.
int writeSensor(PropertyChannel &channel, int device, int reg, int value, int byteCount);
int readSensor(PropertyChannel &channel, int device, int reg, int16_t *value, int byteCount);

} // namespace plexo
