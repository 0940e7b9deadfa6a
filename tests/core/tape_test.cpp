/*
 * Tests the tape, a list of past calculations kept as CSV. Records go out through csvLine and
 * csvText and come back through readTape, or in parts through TapeReader, and the two must agree
 * on records, damaged lines and a cut end. sector() and withText() supply records, while header,
 * good and good2 are hand-written CSV for input that csvText would not produce. The later tests
 * build a record from a shown answer, find it again in a list, and lay it out as lines, where the
 * decimal mark may change though the CSV keeps the point.
 */
#include "core/number_text.h"
#include "core/tape.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace mensora;

namespace {

// A complete record as a base for the tests; 10 × 10 × 45 ÷ 360 × π is 39.27. The last two fields,
// the unit and the later columns, start empty.
TapeRecord sector()
{
    return {"2026-03-14T09:26:53+01:00", "Area", "Sector of a Circle", "a = 45; r = 10", 2, "39.27",
            "r × r × (a ÷ 360 × π) = 10 × 10 × (45 ÷ 360 × 3.1415926536) ≈ 39.27", {}, {}};
}

// Puts one text both in the middle of the CSV line and near its end, so quoting is tested at two
// places.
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
    // Differs from text just where a carriage return went in, as that comes back as a line feed.
    std::string readBack;
};

class Quoting : public ::testing::TestWithParam<QuotingCase> {};

TEST_P(Quoting, WritesTheFieldAndReadsItBack)
{
    const QuotingCase& c = GetParam();
    const TapeRecord record = withText(c.text);
    // The comma before the line end belongs to the empty unit.
    EXPECT_EQ(csvLine(record), "2026-03-14T09:26:53+01:00," + c.written + ",Sector of a Circle,a = 45; r = 10,2,39.27,"
                                   + c.written + ",\r\n");
    const auto read = readTape(csvText({{record}}));
    ASSERT_TRUE(read);
    ASSERT_EQ(read->records.size(), 1u);
    // Compares the whole record, so a quoting slip that shifts a neighbouring field shows too.
    EXPECT_EQ(read->records[0], withText(c.readBack));
    EXPECT_FALSE(read->cutShort);
}

// A comma, a quote or a line break brings quotes; blanks do not, and are not trimmed. A single
// quote becomes four: two enclosing ones around its doubled self.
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
    records[0].unit = "cm²";
    records[1].decimals = -3;
    records[2].decimals = 10;
    const auto read = readTape(csvText(records));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->records, records);
    EXPECT_EQ(csvText({}), "time,page,shape,measures,decimals,answer,working,unit\r\n");
}

// A file cut at any byte keeps exactly the records complete before the cut.
TEST(Tape, TextCutAnywhereKeepsTheCompleteRecords)
{
    const std::vector<TapeRecord> records = {sector(), withText("two\nlines, \"quoted\""), withText("π")};
    const std::string text = csvText(records);
    // ends[k] is the offset just past record k, counted from 1, and ends[0] the one past the
    // header.
    std::vector<std::size_t> ends = {csvHeader().size()};
    for (const TapeRecord& record : records)
        ends.push_back(ends.back() + csvLine(record).size());
    // The offsets hold only if csvText is exactly the header and the lines in a row.
    ASSERT_EQ(ends.back(), text.size());

    for (std::size_t length = 0; length <= text.size(); ++length) {
        const auto read = readTape(std::string_view(text).substr(0, length));
        // A cut inside the header still counts as a tape, cut short, with no records.
        ASSERT_TRUE(read) << "cut after " << length << " bytes";
        std::size_t complete = 0;
        // ends has one more element than records, so testing complete first keeps complete + 1 in
        // range. At length == ends[1] the loop stops at 1; a byte earlier, with the line feed
        // missing, at 0.
        while (complete < records.size() && ends[complete + 1] <= length)
            ++complete;
        EXPECT_EQ(read->records, std::vector<TapeRecord>(records.begin(), records.begin() + complete))
            << "cut after " << length << " bytes";
        // Length 0 is an empty file and not a cut one, though it is not among the ends.
        const bool atARecordEnd = length == 0 || std::find(ends.begin(), ends.end(), length) != ends.end();
        EXPECT_EQ(read->cutShort, !atARecordEnd) << "cut after " << length << " bytes";
    }
}

struct TextCase {
    const char* name;
    // A std::string because some cases hold zero bytes; those give their length, or the text would
    // end at the first zero.
    std::string text;
};

class NoHeader : public ::testing::TestWithParam<TextCase> {};

TEST_P(NoHeader, IsNoTape)
{
    EXPECT_FALSE(readTape(GetParam().text));
}

// Seven columns, without the unit that csvText writes, so the tests that use it also cover older
// files.
const std::string header = "time,page,shape,measures,decimals,answer,working\r\n";
const std::string good = "t,Area,Square,a = 2,2,4.00,a × a = 2 × 2 = 4.00\r\n";
// The last field holds a comma and a line feed in quotes. Following a damaged line, it shows that
// the reader finds the right place to go on and still joins a record over two lines.
const std::string good2 = "u,Area,Square,a = 3,2,9.00,\"a × a = 3 × 3,\n= 9.00\"\r\n";

// The first line has to name the known columns in order. Even a blank line before it is too much,
// while one after it is skipped. when,what has no line end but is no beginning of the header
// either, unlike a header cut short.
INSTANTIATE_TEST_SUITE_P(Faults, NoHeader, ::testing::Values(
    TextCase{"binary", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
    TextCase{"other_header", "time,page,shape\r\n" + good},
    TextCase{"columns_in_another_order", "page,time,shape,measures,decimals,answer,working\r\n" + good},
    TextCase{"header_not_first", "\r\n" + header + good},
    TextCase{"header_with_a_stray_quote", "time,pa\"ge,shape,measures,decimals,answer,working\r\n" + good},
    TextCase{"no_line_end_and_no_header", "when,what"}),
    [](const auto& info) { return std::string(info.param.name); });

// A damaged line between two sound records costs that line alone: it is
// given back exactly as the text holds it.
class DamagedLine : public ::testing::TestWithParam<TextCase> {};

TEST_P(DamagedLine, CostsThatLineAlone)
{
    const std::string& damaged = GetParam().text;
    const auto read = readTape(header + good + damaged + good2);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->records.size(), 2u);
    EXPECT_EQ(read->records[0].time, "t");
    EXPECT_EQ(read->records[1].working, "a × a = 3 × 3,\n= 9.00");
    // Byte for byte, with the line end it had.
    EXPECT_EQ(read->damaged, damaged);
    EXPECT_FALSE(read->cutShort);
}

// An open quote must not swallow the lines after it: quote_never_closed ends at its own line end,
// and good2 is read afresh. cut_record_then_more has nine columns where the header names seven.
// Bytes that are not valid UTF-8, overlong forms included, damage the line too. Some literals are
// split after a hex escape because the letter that follows would count as another hex digit.
INSTANTIATE_TEST_SUITE_P(Faults, DamagedLine, ::testing::Values(
    TextCase{"too_few_columns", "t,Area,Square,a = 2,2,4.00\r\n"},
    TextCase{"too_many_columns", "t,Area,Square,a = 2,2,4.00,w,x\r\n"},
    TextCase{"decimals_in_words", "t,Area,Square,a = 2,two,4.00,w\r\n"},
    TextCase{"decimals_empty", "t,Area,Square,a = 2,,4.00,w\r\n"},
    TextCase{"decimals_beyond_int", "t,Area,Square,a = 2,99999999999,4.00,w\r\n"},
    TextCase{"quote_in_plain_field", "t,Ar\"ea,Square,a = 2,2,4.00,w\r\n"},
    TextCase{"quote_never_closed", "t,\"Area,Square,a = 2,2,4.00,w\r\n"},
    TextCase{"text_after_closing_quote", "t,\"Area\"x,Square,a = 2,2,4.00,w\r\n"},
    TextCase{"lone_cr_in_plain_field", "t,Ar\rea,Square,a = 2,2,4.00,w\r\n"},
    TextCase{"not_utf8", "t,Area,Squ\xff" "are,a = 2,2,4.00,w\r\n"},
    TextCase{"overlong_utf8", "t,Area,Squ\xc0\xaf" "are,a = 2,2,4.00,w\r\n"},
    TextCase{"binary", std::string("\x7f" "ELF\x02\x01\0\0\xff\xfe\r\n", 12)},
    // A crash cut this record short, and the next program went on after it.
    TextCase{"cut_record_then_more", "t,Area,Squt,Area,Square,a = 2,2,4.00,w\r\n"},
    TextCase{"lf_line_end", "t,Area,Square,a = 2,two,4.00,w\n"}),
    [](const auto& info) { return std::string(info.param.name); });

class Readable : public ::testing::TestWithParam<TextCase> {};

TEST_P(Readable, GivesTheRecord)
{
    const auto read = readTape(GetParam().text);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->records.size(), 1u);
    EXPECT_EQ(read->records[0].working, "a × a = 2 × 2 = 4.00");
    // Blank lines, a byte order mark, bare line feeds and needless quotes are variants, not
    // damage.
    EXPECT_EQ(read->damaged, "");
}

INSTANTIATE_TEST_SUITE_P(Variants, Readable, ::testing::Values(
    TextCase{"crlf", header + good},
    TextCase{"lf", "time,page,shape,measures,decimals,answer,working\nt,Area,Square,a = 2,2,4.00,a × a = 2 × 2 = 4.00\n"},
    TextCase{"byte_order_mark", "\xEF\xBB\xBF" + header + good},
    TextCase{"blank_lines", header + "\r\n" + good + "\r\n"},
    TextCase{"quoted_header", R"("time","page","shape","measures","decimals","answer","working")" "\r\n" + good},
    TextCase{"header_quoted_here_and_there", R"(time,"page",shape,"measures",decimals,answer,"working")" "\r\n" + good},
    TextCase{"every_field_quoted", header + R"("t","Area","Square","a = 2","2","4.00","a × a = 2 × 2 = 4.00")" "\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

struct LaterCase {
    const char* name;
    std::string text;
    // Names of the columns beyond the known ones. "unit, long" is one of them although it stands
    // where the unit would, as the name decides.
    std::vector<std::string> columns;
    std::vector<std::string> fields; // the one record's
    std::string unit = {}; // the one record's
};

class LaterColumns : public ::testing::TestWithParam<LaterCase> {};

// The unit column is read where a file has one, and a file from before it
// reads with no unit. Columns that a later version adds after those are
// read, and written again as they were when the file is written anew, also
// for a record that this version adds.
TEST_P(LaterColumns, AreKeptThroughARewrite)
{
    const LaterCase& c = GetParam();
    const auto read = readTape(c.text);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->laterColumns, c.columns);
    ASSERT_EQ(read->records.size(), 1u);
    EXPECT_EQ(read->records[0].later, c.fields);
    EXPECT_EQ(read->records[0].working, "w");
    EXPECT_EQ(read->records[0].unit, c.unit);

    std::vector<TapeRecord> records = read->records;
    records.push_back(sector());
    // The column names are passed along, since a record holds just its fields and not their names.
    const auto again = readTape(csvText(records, read->laterColumns));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->laterColumns, c.columns);
    EXPECT_EQ(again->damaged, "");
    ASSERT_EQ(again->records.size(), 2u);
    EXPECT_EQ(again->records[0], read->records[0]);
    // The added record is filled up with one empty field per later column, two for two_quoted; a
    // line short of a column would read as damaged.
    EXPECT_EQ(again->records[1].later, std::vector<std::string>(c.columns.size()));
}

INSTANTIATE_TEST_SUITE_P(Format, LaterColumns, ::testing::Values(
    LaterCase{"none", header + "t,Area,Square,a = 2,2,4.00,w\r\n", {}, {}},
    LaterCase{"unit", "time,page,shape,measures,decimals,answer,working,unit\r\nt,Area,Square,a = 2 cm,2,4.00,w,cm²\r\n",
              {}, {}, "cm²"},
    LaterCase{"unit_then_later", "time,page,shape,measures,decimals,answer,working,unit,note\r\n"
                                 "t,Area,Square,a = 2 cm,2,4.00,w,cm²,hi\r\n",
              {"note"}, {"hi"}, "cm²"},
    LaterCase{"two_quoted", "time,page,shape,measures,decimals,answer,working,\"unit, long\",note\r\n"
                            "t,Area,Square,a = 2,2,4.00,w,\"cm\nsquared\",\"say \"\"hi\"\"\"\r\n",
              {"unit, long", "note"}, {"cm\nsquared", "say \"hi\""}},
    LaterCase{"empty_fields", "time,page,shape,measures,decimals,answer,working,unit,note\r\nt,Area,Square,a = 2,2,4.00,w,,\r\n",
              {"note"}, {""}}),
    [](const auto& info) { return std::string(info.param.name); });

// The file comes from the disk in parts: wherever they are cut, the reader
// gives what it gives for the whole text.
TEST(TapeReader, ReadsTheTextInAnyParts)
{
    // A second byte order mark is no longer one: the header is not first.
    for (const std::string& text : {"\xEF\xBB\xBF" + header + good + "t,\"Ar\"x\r\n" + good2 + "t,Area,Sq",
                                    "\xEF\xBB\xBF\xEF\xBB\xBF" + header + good}) {
        const auto whole = readTape(text);
        // Parts of one byte cut through the byte order mark, CR LF, a closing quote and what
        // follows it, and multi-byte characters such as ×; the other sizes shift the cuts.
        for (std::size_t size = 1; size <= 7; ++size) {
            TapeReader reader;
            std::string damaged;
            // Collects by appending, so the order of the damaged lines counts and not how many
            // calls bring them.
            reader.damaged = [&damaged](std::string_view line) { damaged += line; };
            for (std::size_t at = 0; at < text.size(); at += size)
                reader.read(std::string_view(text).substr(at, size));
            // Tells the reader that nothing follows; before that, the unfinished t,Area,Sq could
            // still be continued by another part.
            reader.finish();
            EXPECT_EQ(reader.headerMissing(), !whole) << "parts of " << size;
            if (!whole)
                continue;
            EXPECT_EQ(std::vector<TapeRecord>(reader.records().begin(), reader.records().end()), whole->records)
                << "parts of " << size;
            EXPECT_EQ(damaged, whole->damaged) << "parts of " << size;
            EXPECT_EQ(reader.cutShort(), whole->cutShort) << "parts of " << size;
        }
    }
}

// Only the newest records are held; the older ones are handed on in order.
TEST(TapeReader, KeepsTheNewestAndHandsOnTheOlder)
{
    std::vector<TapeRecord> records;
    for (int n = 0; n < 10; ++n)
        records.push_back(withText(std::to_string(n)));
    TapeReader reader(3);
    std::vector<TapeRecord> older;
    // Set before any reading, so that no record is let go before the callback is there.
    reader.older = [&older](const TapeRecord& record) { older.push_back(record); };
    reader.read(csvText(records));
    reader.finish();
    // Ten records less the three held: 0 to 6 are handed on, 7 to 9 stay.
    EXPECT_EQ(older, std::vector<TapeRecord>(records.begin(), records.begin() + 7));
    EXPECT_EQ(std::vector<TapeRecord>(reader.records().begin(), reader.records().end()),
              std::vector<TapeRecord>(records.begin() + 7, records.end()));
    EXPECT_EQ(reader.recordCount(), 10u);
}

// At namespace scope, so the pointer in ShownAnswer stays valid. The part of the caption before
// the equals sign names the measure: r with the entry .5 gives "r = 0.5".
constexpr ShapeDefinition circumference = {
    .title = "Circumference of a Circle", .captions = {"r = length of radius"}, .visibleEntries = 1,
};

TEST(Tape, RecordHoldsTheAnswerAsShown)
{
    // The answer carries a padding blank, which the record drops.
    const ShownAnswer shown{.page = 0, .shape = &circumference, .entries = {readDecimal(".5").value()}, .decimals = 0, .answer = " 3"};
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

// The measures say whether the option box was ticked, as the page words
// it, so that two records of one title tell which surface they are.
TEST(Tape, RecordSaysWhatTheOptionCountedIn)
{
    constexpr ShapeDefinition cylinder = {
        .title = "Surface Area of a Cylinder", .captions = {"r = length of radius", "h = height"}, .visibleEntries = 2,
    };
    // 2 × π × 2 × 3 is 37.70, the side without ends. The answer stays the same in the calls below,
    // as only the wording of the measures is tested.
    const ShownAnswer shown{.page = 2, .shape = &cylinder, .entries = {readDecimal("2").value(), readDecimal("3").value()}, .decimals = 2, .answer = "37.70"};
    const std::string time = "2026-03-14T09:26:53+01:00";
    EXPECT_EQ(tapeRecord(shown, time, "Surface Area", "Surface Area of a Cylinder", "without ends").measures,
              "r = 2; h = 3; without ends");
    EXPECT_EQ(tapeRecord(shown, time, "Surface Area", "Surface Area of a Cylinder", "with ends").measures,
              "r = 2; h = 3; with ends");
    // Without an option the measures end plainly, with no separator left over.
    EXPECT_EQ(tapeRecord(shown, time, "Surface Area", "Surface Area of a Cylinder").measures, "r = 2; h = 3");
}

// A program finds its record again by its time, page, shape and measures,
// the newest first, whatever answer it holds now.
TEST(Tape, RecordIsFoundAgainByWhatWasCalculatedWhen)
{
    const TapeRecord mine = sector();
    TapeRecord otherTime = mine;
    otherTime.time = "2026-03-14T09:26:54+01:00";
    TapeRecord otherPage = mine;
    otherPage.page = "Fläche";
    TapeRecord otherShape = mine;
    otherShape.shape = "Kreisausschnitt";
    TapeRecord otherMeasures = mine;
    otherMeasures.measures = "a = 45; r = 1";
    // The same calculation rounded anew: decimals, answer and working differ, yet it counts as the
    // same record.
    TapeRecord rounded = mine;
    rounded.decimals = 0;
    rounded.answer = "39";
    rounded.working = "r × r × (a ÷ 360 × π) = 10 × 10 × (45 ÷ 360 × 3.1415926536) ≈ 39";
    EXPECT_TRUE(isSameRecord(rounded, mine));
    for (const TapeRecord& other : {otherTime, otherPage, otherShape, otherMeasures})
        EXPECT_FALSE(isSameRecord(other, mine));

    const std::vector<TapeRecord> records = {mine, otherTime, rounded, otherMeasures};
    // Both mine at 0 and rounded at 2 match; the later place in the list is the newer one.
    EXPECT_EQ(newestIndexOf(records, mine), std::optional<std::size_t>(2));
    EXPECT_EQ(newestIndexOf(records, otherTime), std::optional<std::size_t>(1));
    EXPECT_EQ(newestIndexOf(records, otherShape), std::nullopt);
    EXPECT_EQ(newestIndexOf(std::vector<TapeRecord>{}, mine), std::nullopt);
}

TEST(Tape, CaptionReadsAsTheTabShowsIt)
{
    EXPECT_EQ(captionText("    Circum&ference && Diameter   "), "Circumference & Diameter");
    EXPECT_EQ(captionText("     Surfa&ce Area     "), "Surface Area");
    EXPECT_EQ(captionText("     Area     "), "Area");
    // Read from the left: && gives one ampersand, the third marks the x and goes, and the last
    // goes with nothing after it.
    EXPECT_EQ(captionText("&&&x&"), "&x");
}

TEST(Tape, RecordIsLaidOutAsAPupilWritesIt)
{
    TapeRecord bare = sector();
    bare.working.clear();
    const auto heading = [](const TapeRecord& record) { return record.time.substr(0, 10) + " · " + record.page; };
    // The one-line working breaks before its = and its ≈, while the measures keep theirs on one
    // line. The record without a working gets its last line from the answer. A blank line parts
    // two records and none follows the last.
    EXPECT_EQ(plainText({{sector(), bare}}, DecimalMark::Point, heading),
              "2026-03-14 · Area\n"
              "Sector of a Circle\n"
              "a = 45; r = 10\n"
              "r × r × (a ÷ 360 × π)\n"
              "= 10 × 10 × (45 ÷ 360 × 3.1415926536)\n"
              "≈ 39.27\n"
              "\n"
              "2026-03-14 · Area\n"
              "Sector of a Circle\n"
              "a = 45; r = 10\n"
              "= 39.27\n");
}

// The record keeps the point; a comma language shows each number with the
// comma, the title as it was recorded, and the file keeps the point.
TEST(Tape, RecordShownWithTheCommaKeepsThePointInTheFile)
{
    TapeRecord record = sector();
    // A number in the title, to show that the mark is swapped in the measures, working and answer
    // but not here.
    record.shape = "Kreisausschnitt 1.5";
    record.measures = "a = 45; r = 2.5";
    record.working = "r × r × (a ÷ 360 × π) = 2.5 × 2.5 × (45 ÷ 360 × 3.1415926536) = 2.45";
    record.answer = "2.45";
    EXPECT_EQ(recordLines(record, DecimalMark::Comma).lines,
              (std::vector<std::string>{"Kreisausschnitt 1.5", "a = 45; r = 2,5", "r × r × (a ÷ 360 × π)",
                                        "= 2,5 × 2,5 × (45 ÷ 360 × 3,1415926536)", "= 2,45"}));
    TapeRecord bare = record;
    bare.working.clear();
    EXPECT_EQ(recordLines(bare, DecimalMark::Comma).lines.back(), "= 2,45");
    EXPECT_EQ(recordLines(record, DecimalMark::Point).lines.back(), "= 2.45");
    EXPECT_EQ(recordLines(record, DecimalMark::Point).answerLine, 4u) << "an older record's answer is its last line";
    // Checked after the comma layouts: the stored record still has its points.
    EXPECT_EQ(csvLine(record), "2026-03-14T09:26:53+01:00,Area,Kreisausschnitt 1.5,a = 45; r = 2.5,2,2.45,"
                               "r × r × (a ÷ 360 × π) = 2.5 × 2.5 × (45 ÷ 360 × 3.1415926536) = 2.45,\r\n");
}

// A record of this version keeps its working a step a line in one field,
// the answer's line marked, and reads back as it was written: the slant
// height's step, the answer in bold, the capacity after it.
TEST(Tape, WorkingStepsReadBackAsWritten)
{
    const Working steps{{"s = \u221a(r\u00b2 + h\u00b2)", "s = \u221a(3\u00b2 + 4\u00b2) = 5", "A = \u03c0rs",
                         "A = \u03c0 \u00d7 3 \u00d7 5", "= 15\u03c0", "\u2248 47.12 cm\u00b2", "Capacity \u2248 1.5 l"},
                        5};
    TapeRecord record = sector();
    record.working = workingField(steps);
    const std::optional<ReadTape> read = readTape(csvText(std::vector<TapeRecord>{record}));
    ASSERT_TRUE(read);
    ASSERT_EQ(read->records.size(), 1u);
    EXPECT_EQ(read->records[0], record);

    // With the steps kept as lines, none is broken at its equals sign: s = √(3² + 4²) = 5 stays
    // whole, unlike a one-line working.
    const RecordLines shown = recordLines(read->records[0], DecimalMark::Comma);
    std::vector<std::string> expected = {record.shape, "a = 45; r = 10"};
    for (const std::string& line : steps.lines)
        expected.push_back(withDecimalMark(line, DecimalMark::Comma));
    EXPECT_EQ(shown.lines, expected);
    // The title and the measures come first, so index 5 among the steps is index 7 here.
    EXPECT_EQ(shown.answerLine, 7u);
}

} // namespace
