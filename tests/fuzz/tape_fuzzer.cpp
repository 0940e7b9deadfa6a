// The tape file's reader for any text, fed in parts cut anywhere, as the
// disk gives it. Whatever the parts, it reads what it reads from the whole
// text; every damaged line it gives back is a line of the text, unchanged
// and in order;
// and the records it keeps, written again, read back the same.

#include "core/tape.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const auto keep = input.ConsumeIntegralInRange<std::size_t>(0, 8);
    std::vector<std::size_t> cuts;
    for (int i = input.ConsumeIntegralInRange(0, 8); i > 0; --i)
        cuts.push_back(input.ConsumeIntegralInRange<std::size_t>(1, 64));
    const std::string text = input.ConsumeRemainingBytesAsString();

    const auto whole = mensora::readTape(text);

    mensora::TapeReader reader(keep);
    std::vector<mensora::TapeRecord> records;
    std::string damaged;
    std::size_t searchFrom = 0;
    reader.older = [&records](const mensora::TapeRecord& record) { records.push_back(record); };
    // The damaged lines come in the text's order.
    reader.damaged = [&damaged, &text, &searchFrom](std::string_view line) {
        const std::size_t found = text.find(line, searchFrom);
        if (line.empty() || found == std::string::npos)
            std::abort();
        searchFrom = found + line.size();
        damaged += line;
    };
    std::size_t at = 0;
    for (std::size_t part = 0; at < text.size(); ++part) {
        const std::size_t length = cuts.empty() ? text.size() : cuts[part % cuts.size()];
        reader.read(std::string_view(text).substr(at, length));
        at += length;
    }
    reader.finish();

    if (reader.headerMissing() != !whole)
        std::abort();
    if (!whole)
        return 0;
    if (reader.records().size() > keep)
        std::abort();
    records.insert(records.end(), reader.records().begin(), reader.records().end());
    if (records != whole->records || damaged != whole->damaged || reader.cutShort() != whole->cutShort
        || reader.laterColumns() != whole->laterColumns || reader.recordCount() != records.size())
        std::abort();

    const auto again = mensora::readTape(mensora::csvText(whole->records, whole->laterColumns));
    if (!again || again->records != whole->records || !again->damaged.empty() || again->cutShort
        || again->laterColumns != whole->laterColumns)
        std::abort();
    return 0;
}
