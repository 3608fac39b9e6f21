// SPDX-License-Identifier: GPL-2.0-or-later
// Register dialects byte for byte: headers, data, read pairs and the sensor bridge.
#include "register_protocol.h"

#include <gtest/gtest.h>

#include <vector>

using namespace plexo;

namespace {

// One recorded transfer: the request plus a copy of the data buffer as it was sent, taken before
// any canned answer overwrites it.
struct Sent {
    PropertyRequest request;
    std::vector<uint8_t> data;
};

// Records requests; each get answers with the next canned buffer.
class FakeChannel : public PropertyChannel
{
public:
    // Stores the request and its outgoing bytes first. Only gets then take the next canned answer
    // into the buffer, and sets never consume answers. The answer is copied even on the request
    // chosen to fail.
    int32_t transfer(const PropertyRequest &request, uint8_t *data, uint32_t size) override
    {
        sent.push_back({request, std::vector<uint8_t>(data, data + size)});
        if (!request.isSet() && !answers.empty()) {
            std::copy(answers.front().begin(), answers.front().end(), data);
            answers.erase(answers.begin());
        }
        // failAt counts requests from 1; the default of 0 never matches, so no request fails.
        return failAt == int(sent.size()) ? int32_t(0x80004005) : 0;
    }
    std::vector<Sent> sent;
    std::vector<std::vector<uint8_t>> answers;
    int failAt = 0; // 1-based request that fails
};

// Turns int literals into bytes so tests can list values like 0xFF in braces without narrowing
// errors.
std::vector<uint8_t> bytes(std::initializer_list<int> list)
{
    std::vector<uint8_t> v;
    for (int b : list)
        v.push_back(uint8_t(b));
    return v;
}

} // namespace

// For each dialect, writing 4 to 0x900 sends one set with data {0x00,0x09,0x04,0x00}: address low,
// address high, value low, value high. Only the header differs. Generic, Heron and Egret use a
// 16-byte identifier plus 16 more bytes, 32 in all. Plover reuses the generic identifier with 8
// more bytes, 24 in all.
TEST(RegisterProtocol, WriteHeadersOfEveryDialect)
{
    struct Case {
        Dialect dialect;
        std::vector<uint8_t> header;
        size_t length;
    };
    const std::vector<uint8_t> generic = bytes({0x70, 0x33, 0xF0, 0x28, 0x11, 0x63, 0x2E, 0x4A,
                                                0xBA, 0x2C, 0x68, 0x90, 0xEB, 0x33, 0x40, 0x16});
    const std::vector<uint8_t> heron = bytes({0x5B, 0xEF, 0x79, 0xF6, 0xDF, 0x54, 0xFC, 0x4B,
                                              0xB8, 0xCB, 0xCA, 0x7E, 0x89, 0xA5, 0x23, 0x3F});
    const std::vector<uint8_t> egret = bytes({0x82, 0x06, 0x61, 0x63, 0x70, 0x50, 0xAB, 0x49,
                                              0xB8, 0xCC, 0xB3, 0x85, 0x5E, 0x8D, 0x22, 0x1D});
    // Takes its arguments by value, so the shared identifier vectors stay intact for the next
    // cases.
    auto join = [](std::vector<uint8_t> a, std::vector<uint8_t> b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const Case cases[] = {
        {Dialect::Generic, join(generic, bytes({1, 0, 0, 0, 2, 0, 0, 0x10, 1, 0, 0, 0, 0, 0, 0, 0})), 32},
        {Dialect::Heron, join(heron, bytes({5, 0, 0, 0, 2, 0, 0, 0x10, 3, 0, 0, 0, 0, 0, 0, 0})), 32},
        {Dialect::Egret, join(egret, bytes({14, 0, 0, 0, 2, 0, 0, 0x10, 2, 0, 0, 0, 0, 0, 0, 0})), 32},
        {Dialect::Plover, join(generic, bytes({0, 2, 0, 0, 2, 0, 0, 0x10})), 24},
    };
    for (const Case &c : cases) {
        FakeChannel channel;
        ASSERT_EQ(writeRegister(channel, c.dialect, 0x900, 4), 0);
        ASSERT_EQ(channel.sent.size(), 1u);
        const PropertyRequest &r = channel.sent[0].request;
        EXPECT_EQ(r.headerLength, c.length);
        auto header = r.headerBytes();
        // Only the first headerLength bytes are compared; any bytes past that are not checked.
        EXPECT_EQ(std::vector<uint8_t>(header.begin(), header.begin() + c.length), c.header)
            << "dialect " << int(c.dialect);
        EXPECT_EQ(channel.sent[0].data, bytes({0x00, 0x09, 0x04, 0x00}));
    }
}

// Generic, Heron and Egret read with a set naming the address, then a get whose answer carries the
// value; Plover sends only the get. Generic puts the address in bytes 0 to 1 with 0xFF in byte 3,
// and the others put it in byte 2. From the answer, Generic, Heron and Plover keep byte 2 only
// (0x24, 1, 2) and ignore byte 3. Egret joins bytes 2 and 3 little-endian: 0xFF, 0x01 gives
// 0x01FF.
TEST(RegisterProtocol, ReadPairsAndAnswers)
{
    struct Case {
        Dialect dialect;
        int address;
        std::vector<std::vector<uint8_t>> expectedData; // per request, in order
        std::vector<bool> expectedSet;
        std::vector<uint8_t> answer;
        uint16_t value;
    };
    const Case cases[] = {
        {Dialect::Generic, 0x902, {bytes({0x02, 0x09, 0x00, 0xFF}), bytes({0, 0, 0, 0})}, {true, false},
         bytes({0x02, 0x09, 0x24, 0x00}), 0x24},
        {Dialect::Heron, 13, {bytes({0, 0, 13, 0}), bytes({0, 0, 0, 0})}, {true, false},
         bytes({0, 0, 1, 0x7F}), 1},
        {Dialect::Egret, 0x10, {bytes({0, 0, 0x10, 0}), bytes({0, 0, 0, 0})}, {true, false},
         bytes({0, 0, 0xFF, 0x01}), 0x01FF},
        {Dialect::Plover, 9, {bytes({0, 0, 9, 0})}, {false}, bytes({0, 0, 2, 0x55}), 2},
    };
    for (const Case &c : cases) {
        FakeChannel channel;
        channel.answers = {c.answer};
        uint16_t value = 0xBEEF;
        ASSERT_EQ(readRegister(channel, c.dialect, c.address, &value), 0);
        ASSERT_EQ(channel.sent.size(), c.expectedData.size()) << "dialect " << int(c.dialect);
        for (size_t i = 0; i < channel.sent.size(); ++i) {
            EXPECT_EQ(channel.sent[i].data, c.expectedData[i]) << "dialect " << int(c.dialect);
            EXPECT_EQ(channel.sent[i].request.isSet(), c.expectedSet[i]);
        }
        EXPECT_EQ(value, c.value) << "dialect " << int(c.dialect);
    }
}

TEST(RegisterProtocol, FailedReadStopsAndLeavesValue)
{
    // failAt 1 fails the set and 2 fails the get. Either way readRegister returns the channel's
    // error and leaves value at 0xBEEF, even though the failing get had its answer copied in.
    for (int failAt : {1, 2}) {
        FakeChannel channel;
        channel.failAt = failAt;
        channel.answers = {bytes({0, 0, 7, 0})};
        uint16_t value = 0xBEEF;
        EXPECT_EQ(readRegister(channel, Dialect::Heron, 9, &value), int32_t(0x80004005));
        EXPECT_EQ(value, 0xBEEF);
        EXPECT_EQ(channel.sent.size(), size_t(failAt)); // no get after a failed set
    }
}

// Focus mode goes out as a single set with id 0x40000, the 24-byte header and the mode in data
// byte 2.
TEST(RegisterProtocol, PloverFocusMode)
{
    FakeChannel channel;
    ASSERT_EQ(setPloverFocusMode(channel, 1), 0);
    ASSERT_EQ(channel.sent.size(), 1u);
    EXPECT_EQ(channel.sent[0].request.id, 0x40000u);
    EXPECT_EQ(channel.sent[0].request.headerLength, 24u);
    EXPECT_TRUE(channel.sent[0].request.isSet());
    EXPECT_EQ(channel.sent[0].data, bytes({0, 0, 1, 0}));
}

// The generic writes of a sensor transfer, in order, as (address, value).
static std::vector<std::pair<int, int>> generalWrites(const FakeChannel &channel)
{
    // Keeps only sets whose byte 3 is not 0xFF, which drops read-address sets like the generic one
    // in ReadPairsAndAnswers. Each kept set decodes as a little-endian address from bytes 0 to 1
    // and a value from byte 2.
    std::vector<std::pair<int, int>> writes;
    for (const Sent &s : channel.sent) {
        if (s.request.isSet() && s.data[3] != 0xFF)
            writes.emplace_back(s.data[0] | (s.data[1] << 8), s.data[2]);
    }
    return writes;
}

// Writing 0x1234 to register 0x44 of bus 0x30 sets registers 0x10D0 to 0x10D9 in this order, with
// the value high byte first (0x12 then 0x34). A byteCount of 5 produces the same sequence as 2.
TEST(RegisterProtocol, SensorWriteSequence)
{
    const std::vector<std::pair<int, int>> expected = {
        {0x10D9, 1}, {0x10D8, 1}, {0x10D0, 0xB0}, {0x10D1, 0x30}, {0x10D2, 0x44},
        {0x10D3, 0x12}, {0x10D4, 0x34}, {0x10D5, 0}, {0x10D6, 0}, {0x10D7, 0x10}};
    for (int byteCount : {2, 5}) {
        FakeChannel channel;
        // Byte 2 equal to 0x04 reads as done, so polling stops after the first get.
        channel.answers = {bytes({0xD0, 0x10, 0x04, 0})}; // done at the first poll
        EXPECT_EQ(writeSensor(channel, 0x30, 0x44, 0x1234, byteCount), 1);
        EXPECT_EQ(generalWrites(channel), expected) << "byteCount " << byteCount;
    }
}

// Polling reads byte 2 of the answer. 0x04 ends with 1, 0x0C ends with 0 after that poll, and 0x00
// keeps polling. Ten busy polls end with 0 even while answers remain, and the number of gets
// equals the number of polls.
TEST(RegisterProtocol, SensorStatusRules)
{
    struct Case {
        std::vector<std::vector<uint8_t>> polls;
        int result;
        size_t pollCount;
    };
    const auto busy = bytes({0xD0, 0x10, 0x00, 0});
    const auto done = bytes({0xD0, 0x10, 0x04, 0});
    const auto failed = bytes({0xD0, 0x10, 0x0C, 0});
    const Case cases[] = {
        {{busy, busy, done}, 1, 3},
        {{failed}, 0, 1},
        {std::vector<std::vector<uint8_t>>(12, busy), 0, 10}, // gives up after ten polls
    };
    for (const Case &c : cases) {
        FakeChannel channel;
        channel.answers = c.polls;
        EXPECT_EQ(writeSensor(channel, 0x30, 1, 0x12, 1), c.result);
        size_t gets = 0;
        for (const Sent &s : channel.sent)
            gets += !s.request.isSet();
        EXPECT_EQ(gets, c.pollCount);
    }
}

// readSensor polls once after the address phase and once after the read. Then it reads 0x10D2 to
// 0x10D6, and the last two answers form the value high byte first: 0xAB and 0xCD give 0xABCD.
TEST(RegisterProtocol, SensorReadAssemblesValue)
{
    const auto done = bytes({0xD0, 0x10, 0x04, 0});
    auto reg = [](int v) { return bytes({0, 0, v, 0}); };
    FakeChannel channel;
    // address phase poll, read poll, then 0x10D2..0x10D6
    channel.answers = {done, done, reg(0), reg(0), reg(0), reg(0xAB), reg(0xCD)};
    int16_t value = 0;
    ASSERT_EQ(readSensor(channel, 0x30, 0x44, &value, 2), 1);
    EXPECT_EQ(uint16_t(value), 0xABCD);
    auto writes = generalWrites(channel);
    ASSERT_GE(writes.size(), 13u);
    EXPECT_EQ(writes[2], std::make_pair(0x10D0, 0x90)); // address phase: (0 + 1) << 4 | 0x80
    EXPECT_EQ(writes[12], std::make_pair(0x10D0, 0xA2)); // read of two bytes: 2 << 4 | 0x82

    FakeChannel none;
    // A byteCount of 0 returns 0 before sending anything.
    EXPECT_EQ(readSensor(none, 0x30, 0x44, &value, 0), 0);
    EXPECT_TRUE(none.sent.empty());
}
