// The sheet file: a text file of our own, one record per line, fields separated by a
// tab. Every byte of a text survives: a backslash, tab, CR, LF and every other control
// byte are written escaped (\\ \t \r \n \xHH); all other bytes, 0x80 to 0xFF included,
// are written as they are (texts are Windows-1252). Numbers are "C" locale; doubles
// are written in their shortest exact form. Lines end with LF (CR LF is read too).
//
//   QNDSHEET 1                          first line: the format and its version
//   size     cols rows                  second line: the counts
//   deffont  face size bold italic underline
//   font     id face size bold italic underline
//   style    id back fore font-id border-type (line-style line-colour) x 4
//                                       sides left, right, top, bottom; font-id -1: none
//   picture  id hex-bytes               the picture's file bytes
//   type     id kind style parameters   kind and its parameters:
//                edit    max-length char-set char-case
//                number  decimals minimum maximum separator
//                static
//                combo   items (joined by tabs, so escaped as \t)
//                check   text (picture-id picture-type) x 6
//                button  text picture-id picture-type pressed-id pressed-type
//                        button-type shadow colour-count colours...
//                picture picture-id
//                        picture-id -1: no picture
//   width    col units
//   height   row units
//   span     col row cols rows
//   cell     col row type-id style-id lock text [key value]...
//                type-id, style-id -1: the default; keys: tag, formula, result with
//                n:number t:text b:0|1 e:error-text
//   end                                 last line; a file without it is truncated
//
// Ids are numbered from 0 in the order written and are defined before their use.
// Cells come column by column, rows ascending, each at most once. Options are not part
// of the file: they belong to the grid window, not to the sheet's content.
#include "sheet_file.h"

#include "spread/number_text.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <unordered_map>
#include <vector>

namespace spread {

namespace {

constexpr std::string_view kMagic = "QNDSHEET";
// read() takes exactly this version and refuses any other.
constexpr int kVersion = 1;
// Indexed by the value of CellKind, so the order has to follow that enum. readType compares with
// the same words.
constexpr const char* kKindNames[] = {"edit",  "number", "static", "combo",
                                      "check", "button", "picture"};

// ---- writing

void putEscaped(std::string& out, std::string_view text) {
    static const char hex[] = "0123456789ABCDEF";
    // Read as unsigned, because bytes from 0x80 up would be negative in a signed char and be taken
    // for control bytes below 0x20.
    for (unsigned char ch : text) {
        switch (ch) {
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\n':
            out += "\\n";
            break;
        default:
            // Byte 0x1F becomes \x1F: the high half gives 1, the low half 15 and so F. As no raw
            // tab or line end is left in a text, the reader can split lines and fields before it
            // unescapes.
            if (ch < 0x20 || ch == 0x7F) {
                out += "\\x";
                out += hex[ch >> 4];
                out += hex[ch & 15];
            } else {
                out += char(ch);
            }
        }
    }
}

// Appends records to a string it does not own. Each field puts a tab before itself unless it is
// the first of its line, and end() closes the line; without it the next record would run on in the
// same one. word() writes its argument unescaped, so texts from the sheet have to go through
// text().
class Writer {
public:
    explicit Writer(std::string& out) : out_(out) {}

    Writer& word(std::string_view w) {
        sep();
        out_ += w;
        return *this;
    }
    Writer& text(std::string_view t) {
        sep();
        putEscaped(out_, t);
        return *this;
    }
    Writer& num(long long v) {
        // Enough for any 64-bit number, which needs at most 19 digits and a sign.
        char buf[24];
        auto r = std::to_chars(buf, buf + sizeof buf, v);
        return word(std::string_view(buf, size_t(r.ptr - buf)));
    }
    Writer& dbl(double v) { return word(roundTripText(v)); }
    void end() {
        out_ += '\n';
        first_ = true;
    }

private:
    void sep() {
        if (!first_)
            out_ += '\t';
        first_ = false;
    }
    std::string& out_;
    bool first_ = true;
};

// Numbers objects by address, not by content: two equal styles at different addresses get two ids.
// The objects are not owned and must outlive the table.
template <class T> class IdTable {
public:
    // The id of the item, and whether it is new.
    std::pair<int, bool> add(const T* item) {
        // The size is read before the item goes in, so the first gets 0 and the next 1. An item
        // already there keeps its id and comes back as not new.
        auto [it, fresh] = ids_.emplace(item, int(ids_.size()));
        return {it->second, fresh};
    }
    // Null gives -1, the file's mark for default or none. at() throws for an item that was never
    // added, so ids must be given out before they are asked for.
    int id(const T* item) const { return item ? ids_.at(item) : -1; }

private:
    std::unordered_map<const T*, int> ids_;
};

// Ends the line, so the caller writes the record's word, and an id if it has one, before this.
void writeFont(Writer& w, const Font& f) {
    w.text(f.face).num(f.size).num(f.bold).num(f.italic).num(f.underline).end();
}

void writePictureRef(Writer& w, const IdTable<Picture>& pics, const PictureRef& ref) {
    w.num(pics.id(ref.picture.get())).num(ref.pictureType);
}

void writeType(Writer& w, const CellType& type, const IdTable<Picture>& pics) {
    // The caller has written the word and the id, so the kind is field 2, the style field 3, and
    // the parameters start at field 4. readType counts on these positions.
    w.word(kKindNames[int(type.kind())]).num(type.style());
    switch (type.kind()) {
    case CellKind::Edit: {
        auto& t = static_cast<const EditCellType&>(type);
        w.num(t.maxLength()).num(t.charSet()).num(t.charCase());
        break;
    }
    case CellKind::Number: {
        auto& t = static_cast<const NumberCellType&>(type);
        w.num(t.decimals()).dbl(t.minimum()).dbl(t.maximum()).num(t.separator());
        break;
    }
    case CellKind::StaticText:
        break;
    case CellKind::ComboBox:
        w.text(static_cast<const ComboBoxCellType&>(type).joinedItems());
        break;
    case CellKind::CheckBox: {
        auto& t = static_cast<const CheckBoxCellType&>(type);
        w.text(t.text());
        for (const PictureRef& ref : t.pictures())
            writePictureRef(w, pics, ref);
        break;
    }
    case CellKind::Button: {
        auto& p = static_cast<const ButtonCellType&>(type).params();
        w.text(p.text);
        writePictureRef(w, pics, p.picture);
        writePictureRef(w, pics, p.pressedPicture);
        // The count goes before the colours, so that the reader can tell how many fields the line
        // must have.
        w.num(p.buttonType).num(p.shadowSize).num(static_cast<long long>(p.colors.size()));
        for (uint32_t c : p.colors)
            w.num(c);
        break;
    }
    case CellKind::Picture:
        w.num(pics.id(static_cast<const PictureCellType&>(type).picture().get()));
        break;
    }
    w.end();
}

// The pointers lead into the type and last no longer than it does. A picture cell gives an empty
// list here, because it holds a plain picture without a PictureRef; write() adds that case itself.
std::vector<const PictureRef*> picturesOf(const CellType& type) {
    std::vector<const PictureRef*> refs;
    if (type.kind() == CellKind::CheckBox)
        for (const PictureRef& r : static_cast<const CheckBoxCellType&>(type).pictures())
            refs.push_back(&r);
    if (type.kind() == CellKind::Button) {
        refs.push_back(&static_cast<const ButtonCellType&>(type).params().picture);
        refs.push_back(&static_cast<const ButtonCellType&>(type).params().pressedPicture);
    }
    return refs;
}

void writePicture(Writer& w, std::string& out, int id, const Picture& pic) {
    static const char hex[] = "0123456789abcdef";
    // The empty word only writes the tab and leaves the field open. The digits are then appended
    // straight to out, which therefore has to be the string that w writes to.
    w.word("picture").num(id).word("");
    // Two digits for each byte and one line end.
    out.reserve(out.size() + pic.bytes().size() * 2 + 1);
    for (unsigned char b : pic.bytes()) {
        out += hex[b >> 4];
        out += hex[b & 15];
    }
    w.end();
}

void writeResult(Writer& w, const CellResult& r) {
    std::string field;
    switch (r.kind) {
    case CellResult::Kind::Number:
        field = "n:" + roundTripText(r.number);
        break;
    case CellResult::Kind::Bool:
        field = r.number != 0 ? "b:1" : "b:0";
        break;
    case CellResult::Kind::Text:
        field = "t:" + r.text;
        break;
    case CellResult::Kind::Error:
        field = "e:" + r.text;
        break;
    case CellResult::Kind::None:
        // Without a result neither the key nor a value is written.
        return;
    }
    // Prefix and value are escaped together as one field; the prefix itself holds nothing to
    // escape, so readResult can test it first.
    w.word("result").text(field);
}

// ---- reading

using Fields = std::vector<std::string_view>;

// The fields are views into the line, not copies. Empty ones are kept, so two tabs in a row
// enclose one, and an empty line still gives one field: read() may use the first without a test.
void splitFields(std::string_view line, Fields& out) {
    out.clear();
    size_t start = 0;
    for (;;) {
        size_t tab = line.find('\t', start);
        if (tab == std::string_view::npos) {
            out.push_back(line.substr(start));
            return;
        }
        out.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
}

// The whole field is one number of type T (an integer, or a double).
template <class T> bool toNumber(std::string_view s, T& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    // The end test refuses a field such as "12x", where reading stops at the x. out may have been
    // written even though the answer is false.
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && !s.empty();
}

bool toBool(std::string_view s, bool& out) {
    if (s != "0" && s != "1")
        return false;
    out = s == "1";
    return true;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool unescape(std::string_view s, std::string& out) {
    out.clear();
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        char ch = s[i];
        if (ch != '\\') {
            out += ch;
            continue;
        }
        // A backslash at the very end has nothing to escape.
        if (++i >= s.size())
            return false;
        switch (s[i]) {
        case '\\':
            out += '\\';
            break;
        case 't':
            out += '\t';
            break;
        case 'r':
            out += '\r';
            break;
        case 'n':
            out += '\n';
            break;
        case 'x': {
            // i stands on the x, so both digits must still lie inside: in \x1F, four characters
            // long, i is 1 and i + 2 is 3, the last valid index.
            if (i + 2 >= s.size())
                return false;
            int hi = hexDigit(s[i + 1]), lo = hexDigit(s[i + 2]);
            if (hi < 0 || lo < 0)
                return false;
            out += char(hi * 16 + lo);
            // Passes over the two digits; the loop itself steps on from the second.
            i += 2;
            break;
        }
        default:
            // An unknown escape fails the whole text instead of being kept as it stands.
            return false;
        }
    }
    return true;
}

bool unhex(std::string_view s, std::string& out) {
    // Two digits make one byte, so an odd length cannot be right. "424d" gives the bytes 0x42 and
    // 0x4D.
    if (s.size() % 2)
        return false;
    out.resize(s.size() / 2);
    for (size_t i = 0; i < out.size(); ++i) {
        int hi = hexDigit(s[2 * i]), lo = hexDigit(s[2 * i + 1]);
        if (hi < 0 || lo < 0)
            return false;
        out[i] = char(hi * 16 + lo);
    }
    return true;
}

// Steps through the bytes line by line and collects the fonts, styles, pictures and types defined
// so far, each at the position of its id. The fields are views into the bytes, which must outlive
// the reader, and each nextLine() replaces them.
class Reader {
public:
    explicit Reader(std::string_view bytes) : rest_(bytes) {}

    bool nextLine() {
        if (rest_.empty())
            return false;
        size_t nl = rest_.find('\n');
        if (nl == std::string_view::npos)
            return false; // every line, "end" too, is ended: a file cut in a line is truncated
        std::string_view line = rest_.substr(0, nl);
        rest_.remove_prefix(nl + 1);
        // A CR inside a text is written escaped, so a raw one here can only belong to the line
        // end.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        splitFields(line, fields_);
        return true;
    }
    const Fields& fields() const { return fields_; }
    bool atEnd() const { return rest_.empty(); }

    std::vector<FontPtr> fonts;
    std::vector<CellStylePtr> styles;
    std::vector<PicturePtr> pictures;
    std::vector<CellTypePtr> types;

    template <class T>
    bool lookup(const std::vector<T>& table, std::string_view field, T& out) const {
        long long id = 0;
        // With three entries, ids -1 to 2 are accepted. An id not defined yet is out of range, so
        // a record can only refer to earlier ones.
        if (!toNumber(field, id) || id < -1 || id >= (long long)table.size())
            return false;
        out = id < 0 ? T() : table[size_t(id)];
        return true;
    }

    // The line's id field equals the next id of the table.
    template <class T> bool nextId(const std::vector<T>& table) const {
        // Ids must come as 0, 1, 2 without a gap, since the position in the table serves as the
        // id.
        size_t id = 0;
        return fields_.size() > 1 && toNumber(fields_[1], id) && id == table.size();
    }

private:
    std::string_view rest_;
    Fields fields_;
};

bool readFont(const Fields& f, size_t at, Font& font) {
    // at is where the face stands: 1 in a deffont line, 2 in a font line, which has an id first.
    // Missing or surplus fields are both refused.
    if (f.size() != at + 5)
        return false;
    return unescape(f[at], font.face) && toNumber(f[at + 1], font.size) &&
           toBool(f[at + 2], font.bold) && toBool(f[at + 3], font.italic) &&
           toBool(f[at + 4], font.underline);
}

bool readPictureRef(const Reader& rd, const Fields& f, size_t at, PictureRef& ref) {
    // Reads two fields without looking at the count, so the caller has to check the size first.
    return rd.lookup(rd.pictures, f[at], ref.picture) && toNumber(f[at + 1], ref.pictureType);
}

bool readType(const Reader& rd, const Fields& f, CellTypePtr& out) {
    if (f.size() < 4)
        return false;
    uint32_t style = 0;
    if (!toNumber(f[3], style))
        return false;
    std::string_view kind = f[2];
    std::string text;
    if (kind == "edit") {
        int len = 0, set = 0, cas = 0;
        if (f.size() != 7 || !toNumber(f[4], len) || !toNumber(f[5], set) || !toNumber(f[6], cas))
            return false;
        out = std::make_shared<EditCellType>(style, len, set, cas);
    } else if (kind == "number") {
        int dec = 0;
        double lo = 0, hi = 0;
        bool sep = false;
        if (f.size() != 8 || !toNumber(f[4], dec) || !toNumber(f[5], lo) || !toNumber(f[6], hi) ||
            !toBool(f[7], sep))
            return false;
        out = std::make_shared<NumberCellType>(style, dec, lo, hi, sep);
    } else if (kind == "static") {
        if (f.size() != 4)
            return false;
        out = std::make_shared<StaticTextCellType>(style);
    } else if (kind == "combo") {
        if (f.size() != 5 || !unescape(f[4], text))
            return false;
        out = std::make_shared<ComboBoxCellType>(style, text);
    } else if (kind == "check") {
        // Each slot takes two fields, a picture id and its type; with six slots the line has 5 +
        // 12 = 17 fields.
        if (f.size() != 5 + 2 * CheckBoxCellType::SlotCount || !unescape(f[4], text))
            return false;
        std::vector<PictureRef> refs(CheckBoxCellType::SlotCount);
        for (size_t i = 0; i < refs.size(); ++i)
            if (!readPictureRef(rd, f, 5 + 2 * i, refs[i]))
                return false;
        out = std::make_shared<CheckBoxCellType>(style, std::move(text), std::move(refs));
    } else if (kind == "button") {
        ButtonCellType::Params p;
        size_t colors = 0;
        // The order of these tests matters. The first size test covers the fixed fields read after
        // it, and the exact one needs the colour count. As that count must match the fields really
        // there, a made-up huge one is refused before the resize below.
        if (f.size() < 12 || !unescape(f[4], p.text) || !readPictureRef(rd, f, 5, p.picture) ||
            !readPictureRef(rd, f, 7, p.pressedPicture) || !toNumber(f[9], p.buttonType) ||
            !toNumber(f[10], p.shadowSize) || !toNumber(f[11], colors) || f.size() != 12 + colors)
            return false;
        p.colors.resize(colors);
        for (size_t i = 0; i < colors; ++i)
            if (!toNumber(f[12 + i], p.colors[i]))
                return false;
        out = std::make_shared<ButtonCellType>(style, std::move(p));
    } else if (kind == "picture") {
        PicturePtr pic;
        if (f.size() != 5 || !rd.lookup(rd.pictures, f[4], pic))
            return false;
        out = std::make_shared<PictureCellType>(style, std::move(pic));
    } else {
        return false;
    }
    return true;
}

bool readStyle(const Reader& rd, const Fields& f, CellStylePtr& out) {
    // Four sides with two fields each follow the six fixed fields, 14 in all: the first side is in
    // fields 6 and 7, the last in 12 and 13.
    if (f.size() != 6 + 2 * Border::SideCount)
        return false;
    CellStyle s;
    if (!toNumber(f[2], s.back) || !toNumber(f[3], s.fore) || !rd.lookup(rd.fonts, f[4], s.font) ||
        !toNumber(f[5], s.border.type))
        return false;
    for (size_t i = 0; i < Border::SideCount; ++i)
        if (!toNumber(f[6 + 2 * i], s.border.sides[i].style) ||
            !toNumber(f[7 + 2 * i], s.border.sides[i].color))
            return false;
    // One object for each record; the cells that name its id share it.
    out = std::make_shared<const CellStyle>(s);
    return true;
}

bool readResult(std::string_view field, CellResult& r) {
    std::string text;
    // The text after the prefix may be empty: "t:" is an empty text result, while "n:" fails
    // because toNumber refuses an empty field.
    if (field.size() < 2 || field[1] != ':' || !unescape(field.substr(2), text))
        return false;
    switch (field[0]) {
    case 'n':
        r.kind = CellResult::Kind::Number;
        return toNumber(text, r.number);
    case 'b': {
        bool b = false;
        r.kind = CellResult::Kind::Bool;
        if (!toBool(text, b))
            return false;
        // A truth value is kept as the number 1 or 0, which writeResult tests against 0.
        r.number = b;
        return true;
    }
    case 't':
        r.kind = CellResult::Kind::Text;
        break;
    case 'e':
        r.kind = CellResult::Kind::Error;
        break;
    default:
        return false;
    }
    r.text = std::move(text);
    return true;
}

} // namespace

void SheetFile::write(const Sheet& sheet, std::string& out) {
    out.clear();
    Writer w(out);
    w.word(kMagic).num(kVersion).end();
    w.word("size").num(sheet.maxCols()).num(sheet.maxRows()).end();
    w.word("deffont");
    writeFont(w, sheet.defaultFont());

    IdTable<Font> fonts;
    IdTable<CellStyle> styles;
    IdTable<Picture> pics;
    IdTable<CellType> types;
    // This first walk gives every style, type, font and picture in use its id, but writes only the
    // fonts and pictures.
    sheet.forEachCell([&](int, int, const Cell& cell) {
        // styles.add comes first, so a style gets its id even without a font. The font is looked
        // at only when the style is new, and written only when the font is new as well.
        if (const CellStyle* s = cell.style.get();
            s && styles.add(s).second && s->font && fonts.add(s->font.get()).second) {
            w.word("font").num(fonts.id(s->font.get()));
            writeFont(w, *s->font);
        }
        if (const CellType* t = cell.type.get(); t && types.add(t).second) {
            std::vector<const PictureRef*> refs = picturesOf(*t);
            // Gives a picture cell's picture the same form as the others, so that one loop serves
            // all. It has to live until that loop is done, as refs holds its address.
            PictureRef own;
            if (t->kind() == CellKind::Picture) {
                own.picture = static_cast<const PictureCellType*>(t)->picture();
                refs.push_back(&own);
            }
            for (const PictureRef* r : refs)
                if (r->picture && pics.add(r->picture.get()).second)
                    writePicture(w, out, pics.id(r->picture.get()), *r->picture);
        }
    });
    // Styles and types come after the fonts and pictures they use; the ids were given
    // in the order of first use above, so the same walk writes them in id order.
    IdTable<CellStyle> writtenStyles;
    IdTable<CellType> writtenTypes;
    sheet.forEachCell([&](int, int, const Cell& cell) {
        if (const CellStyle* s = cell.style.get(); s && writtenStyles.add(s).second) {
            w.word("style")
                .num(styles.id(s))
                .num(s->back)
                .num(s->fore)
                .num(fonts.id(s->font.get()))
                .num(s->border.type);
            for (const Border::Line& line : s->border.sides)
                w.num(line.style).num(line.color);
            w.end();
        }
        if (const CellType* t = cell.type.get(); t && writtenTypes.add(t).second) {
            w.word("type").num(types.id(t));
            writeType(w, *t, pics);
        }
    });

    // Only widths and heights that were set have an entry; the defaults are not written.
    for (const auto& e : sheet.colWidths().entries())
        w.word("width").num(e.index).dbl(e.item).end();
    for (const auto& e : sheet.rowHeights().entries())
        w.word("height").num(e.index).dbl(e.item).end();
    for (const Span& s : sheet.spans())
        w.word("span").num(s.col).num(s.row).num(s.cols).num(s.rows).end();

    // The reader accepts cells only column by column with rising rows, so the order of this walk
    // is part of the format.
    sheet.forEachCell([&](int c, int r, const Cell& cell) {
        w.word("cell")
            .num(c)
            .num(r)
            .num(types.id(cell.type.get()))
            .num(styles.id(cell.style.get()));
        w.num(cell.locked).text(cell.text);
        // Seven fixed fields come before this, followed by a key and a value for each part that is
        // there.
        if (cell.extra) {
            if (!cell.extra->tag.empty())
                w.word("tag").text(cell.extra->tag.str());
            if (!cell.extra->formulaText.empty())
                w.word("formula").text(cell.extra->formulaText);
            // A formula's result is asked from the cell, which may keep it outside the extra
            // record; otherwise the record's own is written.
            writeResult(w, cell.extra && cell.hasFormula() ? cell.result() : cell.extra->result);
        }
        w.end();
    });
    w.word("end").end();
}

// into should be a fresh sheet: cells are appended to its columns without a look at what is there,
// and after a failure it is left partly filled. Sheet::load therefore reads into a sheet of its
// own.
bool SheetFile::read(std::string_view bytes, Sheet& into) {
    if (bytes.size() > kMaxBytes)
        return false;
    Reader rd(bytes);
    int version = 0;
    if (!rd.nextLine() || rd.fields().size() != 2 || rd.fields()[0] != kMagic ||
        !toNumber(rd.fields()[1], version) || version != kVersion)
        return false;
    int cols = 0, rows = 0;
    // The counts are set before anything else, because cells, widths, heights and spans are
    // checked against them.
    if (!rd.nextLine() || rd.fields().size() != 3 || rd.fields()[0] != "size" ||
        !toNumber(rd.fields()[1], cols) || !toNumber(rd.fields()[2], rows) ||
        !into.setMaxCols(cols) || !into.setMaxRows(rows))
        return false;

    // Starts before any position, so that a first cell at column 0, row 0 passes the order test.
    int lastCol = -1, lastRow = -1;
    std::string text;
    while (rd.nextLine()) {
        const Fields& f = rd.fields();
        std::string_view kind = f[0];
        // Nothing may follow this line.
        if (kind == "end")
            return f.size() == 1 && rd.atEnd();
        if (kind == "cell") {
            int c = 0, r = 0;
            Cell cell;
            // Seven fixed fields and any number of pairs make an odd count, so an even one means a
            // key without its value.
            if (f.size() < 7 || f.size() % 2 == 0 || !toNumber(f[1], c) || !toNumber(f[2], r) ||
                c < 0 || r < 0 || c > cols || r > rows || !rd.lookup(rd.types, f[3], cell.type) ||
                !rd.lookup(rd.styles, f[4], cell.style) || !toBool(f[5], cell.locked) ||
                !unescape(f[6], cell.text))
                return false;
            // Also refuses the same position twice. After column 2, row 5 the next cell may be
            // column 2, row 6 or column 3, row 0, but not column 2, row 5 again. This keeps each
            // column's entries sorted though they are only appended.
            if (c < lastCol || (c == lastCol && r <= lastRow))
                return false;
            lastCol = c, lastRow = r;
            for (size_t i = 7; i + 1 < f.size(); i += 2) {
                CellExtra& x = cell.ensureExtra();
                if (f[i] == "tag") {
                    std::string tag;
                    if (!unescape(f[i + 1], tag))
                        return false;
                    x.tag = std::move(tag);
                } else if (f[i] == "formula") {
                    if (!unescape(f[i + 1], x.formulaText))
                        return false;
                } else if (f[i] == "result") {
                    if (!readResult(f[i + 1], x.result))
                        return false;
                } else {
                    return false;
                }
            }
            // The flag is not in the file but follows from the text, so a cell with an empty
            // formula field is a plain one.
            cell.formula = cell.extra && !cell.extra->formulaText.empty();
            cell.dropEmptyExtra();
            // Stored directly, not through setData, so the type does not convert a text that is
            // already in its stored form.
            into.cols_[size_t(c)].entries().push_back({r, std::move(cell)});
        } else if (kind == "font") {
            Font font;
            if (!rd.nextId(rd.fonts) || !readFont(f, 2, font))
                return false;
            rd.fonts.push_back(std::make_shared<const Font>(std::move(font)));
        } else if (kind == "deffont") {
            Font font;
            if (!readFont(f, 1, font))
                return false;
            into.setDefaultFont(font);
        } else if (kind == "style") {
            CellStylePtr style;
            if (!rd.nextId(rd.styles) || !readStyle(rd, f, style))
                return false;
            rd.styles.push_back(std::move(style));
        } else if (kind == "picture") {
            if (!rd.nextId(rd.pictures) || f.size() != 3 || !unhex(f[2], text))
                return false;
            // fromBytes gives a picture even for bytes it cannot decode, so the table keeps its
            // place for every id. text is copied, since the buffer is used again for the next
            // picture.
            rd.pictures.push_back(Picture::fromBytes(text));
        } else if (kind == "type") {
            CellTypePtr type;
            if (!rd.nextId(rd.types) || !readType(rd, f, type))
                return false;
            rd.types.push_back(std::move(type));
        } else if (kind == "width" || kind == "height") {
            int index = 0;
            double units = 0;
            // A negative index is refused here, before setColWidth or setRowHeight would pass it
            // through normalizeIndex.
            if (f.size() != 3 || !toNumber(f[1], index) || !toNumber(f[2], units) || index < 0)
                return false;
            if (!(kind == "width" ? into.setColWidth(index, units)
                                  : into.setRowHeight(index, units)))
                return false;
        } else if (kind == "span") {
            int c = 0, r = 0, nc = 0, nr = 0;
            if (f.size() != 5 || !toNumber(f[1], c) || !toNumber(f[2], r) || !toNumber(f[3], nc) ||
                !toNumber(f[4], nr) || c < 0 || r < 0 || !into.addSpan(c, r, nc, nr))
                return false;
        } else {
            return false;
        }
    }
    return false; // no "end": truncated
}

bool Sheet::save(std::string& bytes) const {
    // write() has no failure to report, so the answer is always true.
    SheetFile::write(*this, bytes);
    return true;
}

bool Sheet::load(const std::string& bytes) {
    // Read into a separate sheet, so bytes that turn out to be bad halfway leave this one as it
    // was.
    Sheet next;
    if (!SheetFile::read(bytes, next))
        return false;
    // The file holds no options, so the present ones are carried over before the new sheet takes
    // the place of this one.
    next.options_ = options_;
    *this = std::move(next);
    if (observer_)
        observer_->onSheetReplaced();
    return true;
}

bool Sheet::saveFile(const std::string& nativePath) const {
    std::string bytes;
    save(bytes);
    // Written beside the target and renamed over it, so a failed save never leaves a
    // half-written sheet where a good one was.
    std::string temp = nativePath + ".tmp";
    {
        // The braces end the stream's life, so the file is closed before it is renamed.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        // The flush is part of the test, because a full disk may show only when the buffered bytes
        // are really written.
        if (!out || !out.write(bytes.data(), std::streamsize(bytes.size())) || !out.flush()) {
            std::remove(temp.c_str());
            return false;
        }
    }
    if (std::rename(temp.c_str(), nativePath.c_str()) != 0) {
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

bool Sheet::loadFile(const std::string& nativePath) {
    // Opened at the end, so that tellg gives the size; binary, so that it matches the bytes read.
    std::ifstream in(nativePath, std::ios::binary | std::ios::ate);
    if (!in)
        return false;
    std::streamoff size = in.tellg();
    // Tested before the buffer is allocated, so an oversized file costs no memory. load() applies
    // the same limit again through read().
    if (size < 0 || size_t(size) > SheetFile::kMaxBytes)
        return false;
    std::string bytes(size_t(size), '\0');
    in.seekg(0);
    // A file that yields fewer bytes than its size said fails here and is not parsed.
    if (!in.read(bytes.data(), size))
        return false;
    return load(bytes);
}

} // namespace spread
