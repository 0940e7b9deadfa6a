#include "core/tape.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace mensora;

namespace {

TapeRecord sector()
{
    return {"2026-03-14T09:26:53+01:00", "Area", "Sector of a Circle", "a = 45; r = 10", 2, "39.27",
            "r × r × (a ÷ 360 × π) = 10 × 10 × (45 ÷ 360 × 3.1415926536) = 39.27"};
}

TapeRecord withText(std::string text)
{
    TapeRecord record = sector();
    record.page = text;
    record.working = text;
    return record;
}

struct QuotingCase {
    const char* name;
    std::string text;
    std::string written;
    std::string readBack;
};

class Quoting : public ::testing::TestWithParam<QuotingCase> {};

TEST_P(Quoting, WritesTheFieldAndReadsItBack)
{
    const QuotingCase& c = GetParam();
    const TapeRecord record = withText(c.text);
    EXPECT_EQ(csvLine(record), "2026-03-14T09:26:53+01:00," + c.written + ",Sector of a Circle,a = 45; r = 10,2,39.27,"
                                   + c.written + "\r\n");
    const auto read = readTape(csvText({{record}}));
    ASSERT_TRUE(read);
    ASSERT_EQ(read->records.size(), 1u);
    EXPECT_EQ(read->records[0], withText(c.readBack));
    EXPECT_FALSE(read->cutShort);
}

INSTANTIATE_TEST_SUITE_P(Csv, Quoting, ::testing::Values(
    QuotingCase{"plain", "Area", "Area", "Area"},
    QuotingCase{"blanks", " x y ", " x y ", " x y "},
    QuotingCase{"comma", "Circumference, Diameter", "\"Circumference, Diameter\"", "Circumference, Diameter"},
    QuotingCase{"quotes", "the \"big\" one", "\"the \"\"big\"\" one\"", "the \"big\" one"},
    QuotingCase{"only_a_quote", "\"", "\"\"\"\"", "\""},
    QuotingCase{"line_feed", "a\nb\n", "\"a\nb\n\"", "a\nb\n"},
    // Inside a field every line break is a line feed: CR LF ends records.
    QuotingCase{"cr_lf", "a\r\nb", "\"a\nb\"", "a\nb"},
    QuotingCase{"lone_cr", "a\rb", "\"a\nb\"", "a\nb"},
    QuotingCase{"empty", "", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Tape, RoundTripKeepsEveryRecordInOrder)
{
    std::vector<TapeRecord> records = {sector(), withText("a, \"b\"\nc"), withText("π × r²")};
    records[1].decimals = -3;
    records[2].decimals = 10;
    const auto read = readTape(csvText(records));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->records, records);
    EXPECT_EQ(csvText({}), "time,page,shape,measures,decimals,answer,working\r\n");
}

// A file cut at any byte keeps exactly the records complete before the cut.
TEST(Tape, TextCutAnywhereKeepsTheCompleteRecords)
{
    const std::vector<TapeRecord> records = {sector(), withText("two\nlines, \"quoted\""), withText("π")};
    const std::string text = csvText(records);
    std::vector<std::size_t> ends = {std::string(tapeHeader).size() + 2};
    for (const TapeRecord& record : records)
        ends.push_back(ends.back() + csvLine(record).size());
    ASSERT_EQ(ends.back(), text.size());

    for (std::size_t length = 0; length <= text.size(); ++length) {
        const auto read = readTape(std::string_view(text).substr(0, length));
        ASSERT_TRUE(read) << "cut after " << length << " bytes";
        std::size_t complete = 0;
        while (complete < records.size() && ends[complete + 1] <= length)
            ++complete;
        EXPECT_EQ(read->records, std::vector<TapeRecord>(records.begin(), records.begin() + complete))
            << "cut after " << length << " bytes";
        const bool atARecordEnd = length == 0 || std::find(ends.begin(), ends.end(), length) != ends.end();
        EXPECT_EQ(read->cutShort, !atARecordEnd) << "cut after " << length << " bytes";
    }
}

struct TextCase {
    const char* name;
    std::string text;
};

class Unreadable : public ::testing::TestWithParam<TextCase> {};

TEST_P(Unreadable, IsNoTape)
{
    EXPECT_FALSE(readTape(GetParam().text));
}

const std::string header = "time,page,shape,measures,decimals,answer,working\r\n";
const std::string good = "t,Area,Square,a = 2,2,4.00,a × a = 2 × 2 = 4.00\r\n";

INSTANTIATE_TEST_SUITE_P(Faults, Unreadable, ::testing::Values(
    TextCase{"binary", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
    TextCase{"other_header", "time,page,shape\r\n" + good},
    TextCase{"extra_header_column", "time,page,shape,measures,decimals,answer,working,x\r\n" + good},
    TextCase{"header_not_first", "\r\n" + header + good},
    TextCase{"too_few_columns", header + "t,Area,Square,a = 2,2,4.00\r\n"},
    TextCase{"too_many_columns", header + "t,Area,Square,a = 2,2,4.00,w,x\r\n"},
    TextCase{"decimals_in_words", header + "t,Area,Square,a = 2,two,4.00,w\r\n"},
    TextCase{"decimals_empty", header + "t,Area,Square,a = 2,,4.00,w\r\n"},
    TextCase{"quote_in_plain_field", header + "t,Ar\"ea,Square,a = 2,2,4.00,w\r\n"},
    TextCase{"text_after_closing_quote", header + "t,\"Area\"x,Square,a = 2,2,4.00,w\r\n"},
    TextCase{"lone_cr_in_plain_field", header + "t,Ar\rea,Square,a = 2,2,4.00,w\r\n" + good},
    TextCase{"not_utf8", header + "t,Area,Squ\xff" "are,a = 2,2,4.00,w\r\n"},
    TextCase{"cut_record_then_more", header + "t,Area,Squ" + good}),
    [](const auto& info) { return std::string(info.param.name); });

class Readable : public ::testing::TestWithParam<TextCase> {};

TEST_P(Readable, GivesTheRecord)
{
    const auto read = readTape(GetParam().text);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->records.size(), 1u);
    EXPECT_EQ(read->records[0].working, "a × a = 2 × 2 = 4.00");
}

INSTANTIATE_TEST_SUITE_P(Variants, Readable, ::testing::Values(
    TextCase{"crlf", header + good},
    TextCase{"lf", "time,page,shape,measures,decimals,answer,working\nt,Area,Square,a = 2,2,4.00,a × a = 2 × 2 = 4.00\n"},
    TextCase{"byte_order_mark", "\xEF\xBB\xBF" + header + good},
    TextCase{"blank_lines", header + "\r\n" + good + "\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

constexpr ShapeDefinition circumference = {
    .title = "Circumference of a Circle", .captions = {"r = length of radius"}, .visibleEntries = 1,
};

TEST(Tape, RecordHoldsTheAnswerAsShown)
{
    const ShownAnswer shown{.page = 0, .shape = &circumference, .entries = {0.5, 0, 0}, .decimals = 0, .answer = " 3"};
    // The tab and the title as the window showed them, the tab in English
    // and the title in German.
    const TapeRecord record = tapeRecord(shown, "2026-03-14T09:26:53+01:00", "    Circum&ference && Diameter   ", "Umfang eines Kreises");
    EXPECT_EQ(record.time, "2026-03-14T09:26:53+01:00");
    EXPECT_EQ(record.page, "Circumference & Diameter");
    EXPECT_EQ(record.shape, "Umfang eines Kreises");
    EXPECT_EQ(record.measures, "r = 0.5");
    EXPECT_EQ(record.decimals, 0);
    EXPECT_EQ(record.answer, "3");
}

TEST(Tape, CaptionReadsAsTheTabShowsIt)
{
    EXPECT_EQ(captionText("    Circum&ference && Diameter   "), "Circumference & Diameter");
    EXPECT_EQ(captionText("     Surfa&ce Area     "), "Surface Area");
    EXPECT_EQ(captionText("     Area     "), "Area");
    EXPECT_EQ(captionText("&&&x&"), "&x");
}

TEST(Tape, RecordIsLaidOutAsAPupilWritesIt)
{
    TapeRecord bare = sector();
    bare.working.clear();
    EXPECT_EQ(plainText({{sector(), bare}}),
              "Sector of a Circle\n"
              "a = 45; r = 10\n"
              "r × r × (a ÷ 360 × π)\n"
              "= 10 × 10 × (45 ÷ 360 × 3.1415926536)\n"
              "= 39.27\n"
              "\n"
              "Sector of a Circle\n"
              "a = 45; r = 10\n"
              "= 39.27\n");
}

} // namespace
