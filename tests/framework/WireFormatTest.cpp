#include "framework/net/OxCrypt.h"
#include "framework/net/OxMemStream.h"

#include <gmock/gmock.h>

#include <vector>

using testing::ElementsAre;
using Bytes = std::vector<uint8_t>;

TEST(OxMemStream, WritesLittleEndianFieldsAndCountedStrings)
{
    OxMemStream stream;
    stream << int8_t{-1} << uint16_t{0x1234} << int32_t{-2} << int64_t{1} << "abc" << std::string(65536, 'x') << "";
    const Bytes written(stream.GetBytes().begin(), stream.GetBytes().end());
    EXPECT_EQ(written,
              (Bytes{0xFF, 0x34, 0x12, 0xFE, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0, 3, 0, 'a', 'b', 'c', 0, 0}));
}

TEST(OxMemStream, GrowsOnlyWhenFullAndKeepsWhatWasWritten)
{
    OxMemStream stream(OxMemStream::WRITE, 4);
    stream << int32_t{7};
    EXPECT_EQ(stream.GetCapacity(), 4u);
    stream << int64_t{-9};
    EXPECT_EQ(stream.GetCapacity(), 16u);

    OxMemStream reader(stream.GetBytes());
    EXPECT_EQ(reader.Read<int32_t>(), 7);
    EXPECT_EQ(reader.Read<int64_t>(), -9);
}

TEST(OxMemStream, ReadsZerosOnceAFieldHasRunPastTheEnd)
{
    const Bytes payload{0xFF, 0, 0, 0xC0, 0x3F, 0x34, 0x12, 0x7F};
    OxMemStream stream(payload);
    EXPECT_EQ(stream.Read<int8_t>(), -1);
    EXPECT_EQ(stream.Read<float>(), 1.5f);
    EXPECT_EQ(stream.Read<uint16_t>(), 0x1234);
    EXPECT_FALSE(stream.IsOverrun());
    EXPECT_EQ(stream.Read<int32_t>(), 0);
    EXPECT_EQ(stream.Read<uint8_t>(), 0);
    EXPECT_TRUE(stream.IsOverrun());
}

TEST(OxMemStream, OddStringsKeepTheStreamAligned)
{
    OxMemStream written;
    written << std::string(300, 'x') << std::string("ab\0c", 4) << std::string(255, 'y') << uint16_t{9} << uint8_t{'z'};
    OxMemStream stream(written.GetBytes());
    EXPECT_EQ(stream.Read<std::string>(), "");
    EXPECT_EQ(stream.Read<std::string>(), "ab");
    EXPECT_EQ(stream.Read<std::string>(), std::string(255, 'y'));
    EXPECT_EQ(stream.Read<std::string>(), "") << "cut short";
}

TEST(OxMemStream, AListStopsWhereItsPayloadEnds)
{
    const Bytes payload{0xFF, 0xFF, 1, 0, 2, 0};
    OxMemStream stream(payload);
    std::vector<int16_t> list;
    stream.ReadList(list);
    EXPECT_THAT(list, ElementsAre(1, 2));
}

TEST(OxCrypt, MatchesBytesWorkedOutByAnotherImplementation)
{
    const Bytes plain{1, 0, 0, 0, 6, 0, 0, 0, 0xFF, 0x80};
    Bytes bytes = plain;
    ASSERT_TRUE(OxCrypt::Encrypt(bytes.data(), bytes.data(), bytes.size()));
    EXPECT_EQ(bytes, (Bytes{0x6A, 0xE3, 0xD2, 0x83, 0x72, 0x7A, 0xFC, 0x93, 0x93, 0x24}));
    ASSERT_TRUE(OxCrypt::Decrypt(bytes.data(), bytes.data(), bytes.size()));
    EXPECT_EQ(bytes, plain);
    EXPECT_FALSE(OxCrypt::Encrypt(bytes.data(), bytes.data(), 0));
}
