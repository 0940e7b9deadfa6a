// Writes the browser page's data as one classic script, since a page opened
// from disk can load neither JSON nor modules: the tabs, the calculator
// pages' tables and the window's places for their controls and for the
// title band's, the About page's and the Help window's, the pictures' sizes,
// the first view and its texts in each language; and beside it one script
// for each language with the other calculator pages' texts.
//
//   mensora_web_data <source folder> <data.js> <application> <version> <organisation>

#include "core/calculator.h"
#include "core/number_text.h"
#include "core/units.h"
#include "pages/calculator_pages.h"
#include "layouts/drawn_sizes.h"
#include "layouts/form_places.h"
#include "layouts/page_layout.h"
#include "web/json_writer.h"
#include "web/view_state.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <span>
#include <sstream>
#include <string>

namespace mensora::web {
namespace {

std::string readFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void writePlace(JsonWriter& json, const Rect& place)
{
    json.beginArray().value(place.x).value(place.y).value(place.width).value(place.height).endArray();
}

// A form's fixed controls: [name, parent, [x, y, width, height]] each.
void writeControlPlaces(JsonWriter& json, std::span<const ControlPlace> controls)
{
    json.beginArray();
    for (const ControlPlace& control : controls) {
        json.beginArray().value(control.name).value(control.parent);
        writePlace(json, control.place);
        json.endArray();
    }
    json.endArray();
}

// The tabs in their order: the tab's name, its caption, and whether it is
// the About tab.
void writeTabs(JsonWriter& json)
{
    json.beginArray();
    for (const TabDefinition& tab : tabs)
        json.beginObject().field("name", tab.name).field("caption", tab.caption).field("about", tab.shows == TabShows::About).endObject();
    json.endArray();
}

std::string_view fitName(PictureFit fit)
{
    switch (fit) {
    case PictureFit::Natural:
        return "natural";
    case PictureFit::Centred:
        return "centred";
    case PictureFit::Stretched:
        return "stretched";
    }
    return "natural";
}

// The 1x size of each picture file, from assets/pictures.txt.
std::map<std::string, std::pair<int, int>> pictureSizes(const std::filesystem::path& root)
{
    std::map<std::string, std::pair<int, int>> sizes;
    std::istringstream lines(readFile(root / "assets/pictures.txt"));
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line.front() == '#')
            continue;
        std::istringstream fields(line);
        std::string name;
        int width = 0;
        int height = 0;
        if (fields >> name >> width >> height)
            sizes[name] = {width, height};
    }
    return sizes;
}

// A picture's file name with its extension: PNG where its ground is
// transparent, else JPEG.
std::string pictureFile(const std::filesystem::path& root, const std::string& name)
{
    for (const char* extension : {".png", ".jpg"}) {
        if (std::filesystem::exists(root / "assets/pictures" / (name + extension)))
            return name + extension;
    }
    throw std::runtime_error("no file for the picture " + name);
}

void writeNames(JsonWriter& json, const PageNames& names)
{
    json.beginObject()
        .field("shapeList", names.shapeList)
        .field("entry", names.entry)
        .field("entryCaption", names.entryCaption)
        .field("titlePanel", names.titlePanel)
        .field("title", names.title)
        .field("answerCaption", names.answerCaption)
        .field("answer", names.answer)
        .field("answerUnit", names.answerUnit)
        .field("descriptionPanel", names.descriptionPanel)
        .field("description", names.description)
        .field("frame", names.frame)
        .field("calculateButton", names.calculateButton)
        .field("clearButton", names.clearButton)
        .endObject();
}

void writePlaces(JsonWriter& json, const PagePlaces& places)
{
    json.beginObject();
    const std::pair<std::string_view, const Rect&> fields[] = {
        {"shapeList", places.shapeList},
        {"titlePanel", places.titlePanel},
        {"title", places.title},
        {"answerCaption", places.answerCaption},
        {"answer", places.answer},
        {"answerUnit", places.answerUnit},
        {"answerBesideUnit", places.answerBesideUnit},
        {"descriptionPanel", places.descriptionPanel},
        {"description", places.description},
        {"frame", places.frame},
        {"calculateButton", places.calculateButton},
        {"clearButton", places.clearButton},
    };
    for (const auto& [name, place] : fields) {
        json.key(name);
        writePlace(json, place);
    }
    json.key("entries").beginArray();
    for (const Rect& place : entryPlaces)
        writePlace(json, place);
    json.endArray();
    json.key("entryCaptions").beginArray();
    for (const Rect& place : entryCaptionPlaces)
        writePlace(json, place);
    json.endArray();
    json.endObject();
}

void writePage(JsonWriter& json, const PageDefinition& page, const std::filesystem::path& root,
               const std::map<std::string, std::pair<int, int>>& sizes)
{
    const PageLayout& layout = pageLayout(page);
    json.beginObject();
    json.field("textContext", page.textContext)
        .field("entryCount", page.entryCount)
        .field("maxLength", page.maxLength)
        .field("entryHint", page.entryHint)
        .field("answerCaption", page.answerCaption)
        .field("calculateCaption", page.calculateCaption)
        .field("clearCaption", page.clearCaption)
        .field("calculateHint", page.calculateHint)
        .field("answerPixelHeight", drawnPixelHeight(bitmapSansSerifFamily, layout.answerPixelHeight))
        .field("shapeListFirstInTabOrder", layout.shapeListFirstInTabOrder);
    json.key("names");
    writeNames(json, layout.names);
    json.key("places");
    writePlaces(json, layout.places);
    json.key("items").beginArray();
    for (const ShapeDefinition& shape : page.shapes)
        json.value(shape.item);
    json.endArray();
    json.key("pictures").beginArray();
    for (std::size_t i = 0; i < page.pictures.size(); ++i) {
        const PictureLayout& picture = layout.pictures[i];
        const std::string file(picture.fileName());
        const auto size = sizes.find(file);
        if (size == sizes.end())
            throw std::runtime_error("no size for the picture " + file);
        json.beginObject().field("name", picture.name).field("file", pictureFile(root, file)).field("text", page.pictures[i].text);
        json.key("place");
        writePlace(json, picture.place);
        json.field("fit", fitName(picture.fit));
        json.key("size").beginArray().value(size->second.first).value(size->second.second).endArray();
        json.endObject();
    }
    json.endArray();
    json.key("options").beginArray();
    for (std::size_t i = 0; i < page.options.size(); ++i) {
        json.beginObject().field("name", layout.options[i].name).field("caption", page.options[i].caption);
        json.key("place");
        writePlace(json, layout.options[i].place);
        json.endObject();
    }
    json.endArray();
    json.key("notes").beginArray();
    for (std::size_t i = 0; i < page.notes.size(); ++i) {
        const NoteLayout& note = layout.notes[i];
        // As the languages that write the point, then the comma, write it.
        json.beginObject().field("name", note.name);
        json.key("text").beginArray().value(withDecimalMark(page.notes[i], DecimalMark::Point))
            .value(withDecimalMark(page.notes[i], DecimalMark::Comma)).endArray();
        json.key("place");
        writePlace(json, note.place);
        json.field("family", note.family).field("pixelHeight", drawnPixelHeight(note.family, note.pixelHeight)).field("alignRight", note.alignRight);
        json.endObject();
    }
    json.endArray();
    json.endObject();
}

// The first view, as the model shows it once the window is active, which
// the page shows before its model runs: the focus and the active page's
// view, whose answer's unit is the one setting it shows, so it is given for
// each unit of the unit menu, in the menu's order.
int writeStartView(JsonWriter& json)
{
    Calculator calculator({std::begin(calculatorPages), std::end(calculatorPages)});
    calculator.formActivate();
    const int page = calculator.activePage();
    json.beginObject().field("activePage", page);
    json.key("focus");
    writeFocus(json, calculator.focus());
    json.key("page");
    writePageView(json, calculator, page);
    json.key("answerUnits").beginArray();
    for (const LengthUnit unit : lengthUnits) {
        calculator.chooseUnit(unit);
        json.value(calculator.answerUnit(page));
    }
    json.endArray();
    json.endObject();
    return page;
}

// The text between `open` and `close` from `from` on, or nothing.
std::optional<std::string_view> between(std::string_view text, std::string_view open, std::string_view close,
                                        std::size_t& from)
{
    const std::size_t start = text.find(open, from);
    if (start == std::string_view::npos)
        return std::nullopt;
    const std::size_t end = text.find(close, start + open.size());
    if (end == std::string_view::npos)
        return std::nullopt;
    from = end + close.size();
    return text.substr(start + open.size(), end - start - open.size());
}

void appendUtf8(std::string& text, unsigned long code)
{
    if (code < 0x80) {
        text += static_cast<char>(code);
    } else if (code < 0x800) {
        text += static_cast<char>(0xC0 | (code >> 6));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        text += static_cast<char>(0xE0 | (code >> 12));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// A catalogue's text with its entities and byte elements read.
std::string xmlText(std::string_view text)
{
    static const std::pair<std::string_view, char> named[] = {
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''},
    };
    std::string result;
    for (std::size_t i = 0; i < text.size();) {
        if (text.substr(i, 13) == "<byte value=\"") {
            const std::size_t end = text.find("\"/>", i);
            result += static_cast<char>(std::stoul(std::string(text.substr(i + 14, end - i - 14)), nullptr, 16));
            i = end + 3;
            continue;
        }
        if (text.substr(i, 3) == "&#x") {
            const std::size_t end = text.find(';', i);
            appendUtf8(result, std::stoul(std::string(text.substr(i + 3, end - i - 3)), nullptr, 16));
            i = end + 1;
            continue;
        }
        bool replaced = false;
        for (const auto& [entity, character] : named) {
            if (text.substr(i, entity.size()) == entity) {
                result += character;
                i += entity.size();
                replaced = true;
                break;
            }
        }
        if (!replaced)
            result += text[i++];
    }
    return result;
}

// A catalogue's texts as fields "context\u0004source\u0004disambiguation":
// translation, of the contexts `wanted` takes; unfinished texts are left
// out, so that the page shows the English.
void writeCatalogue(JsonWriter& json, std::string_view catalogue, const std::function<bool(std::string_view)>& wanted)
{
    std::size_t at = 0;
    while (const auto context = between(catalogue, "<context>", "</context>", at)) {
        std::size_t inContext = 0;
        const std::string name = xmlText(between(*context, "<name>", "</name>", inContext).value_or(""));
        if (!wanted(name))
            continue;
        while (const auto message = between(*context, "<message>", "</message>", inContext)) {
            std::size_t inMessage = 0;
            const std::string source = xmlText(between(*message, "<source>", "</source>", inMessage).value_or(""));
            std::size_t commentAt = 0;
            const std::string comment = xmlText(between(*message, "<comment>", "</comment>", commentAt).value_or(""));
            std::size_t translationAt = 0;
            const auto translation = between(*message, "<translation>", "</translation>", translationAt);
            if (!translation)
                continue; // unfinished or obsolete: its opening tag carries a type
            json.field(name + '\x04' + source + '\x04' + comment, xmlText(*translation));
        }
    }
}

void writeScript(const std::filesystem::path& path, const std::string& assignment)
{
    std::ofstream out(path, std::ios::binary);
    out << "// Written by mensora_web_data from the page tables, the window's places and the catalogues.\n"
        << "var " << assignment << ";\n";
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace
} // namespace mensora::web

int main(int argc, char** argv)
{
    using namespace mensora;
    using namespace mensora::web;
    if (argc != 7) {
        std::cerr << "usage: mensora_web_data <source folder> <data.js> <application> <version> <organisation>"
                     " <folder of Qt's catalogues as .ts>\n";
        return 2;
    }
    try {
        const std::filesystem::path root = argv[1];
        const auto sizes = pictureSizes(root);
        JsonWriter json;
        json.beginObject();
        json.key("identity").beginObject().field("application", argv[3]).field("version", argv[4]).field("organisation", argv[5]).endObject();
        json.key("tabs");
        writeTabs(json);
        json.key("forms").beginObject();
        json.key("main");
        writeControlPlaces(json, main_places::all);
        json.key("about");
        writeControlPlaces(json, about_places::all);
        json.key("help");
        writeControlPlaces(json, help_places::all);
        json.endObject();
        json.key("pages").beginArray();
        for (const PageDefinition* page : calculatorPages)
            writePage(json, *page, root, sizes);
        json.endArray();
        // The unit menu's units by their symbols: "" for none, then "mm", ...
        json.key("unitSymbols").beginArray();
        for (const LengthUnit unit : lengthUnits)
            json.value(unitSymbol(unit));
        json.endArray();
        json.key("startView");
        const int startPage = writeStartView(json);
        // Each language's texts in two parts: those of the first view with
        // data.js, which the page carries inside it, and the other calculator
        // pages', most of them, in a script of their own that the page reads
        // with its model, for its language only.
        const auto laterPage = [startPage](std::string_view context) {
            for (std::size_t page = 0; page < std::size(calculatorPages); ++page)
                if (context == calculatorPages[page]->textContext)
                    return page != std::size_t(startPage);
            return false;
        };
        const std::filesystem::path data = argv[2];
        json.key("startTexts").beginObject();
        for (const char* language : {"de", "fr", "es"}) {
            const std::string catalogue = readFile(root / "translations" / (std::string("mensora_") + language + ".ts"));
            json.key(language).beginObject();
            writeCatalogue(json, catalogue, std::not_fn(laterPage));
            // Qt's own texts that the page shows: the standard buttons' "&Yes" and "&No".
            writeCatalogue(json, readFile(std::filesystem::path(argv[6]) / (std::string("qtbase_") + language + ".ts")),
                           [](std::string_view context) { return context == "QPlatformTheme"; });
            json.endObject();
            JsonWriter later;
            later.beginObject();
            writeCatalogue(later, catalogue, laterPage);
            later.endObject();
            writeScript(data.parent_path() / (std::string("texts-") + language + ".js"),
                        std::string("MENSORA_TEXTS = ") + later.text());
        }
        json.endObject();
        json.endObject();
        writeScript(data, "MENSORA_DATA = " + json.text());
    } catch (const std::exception& failure) {
        std::cerr << "mensora_web_data: " << failure.what() << '\n';
        return 1;
    }
    return 0;
}
