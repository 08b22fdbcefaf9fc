/*
 * Tests the patient record file: twelve lines read into fields indexed 1 to 12. The encoding is
 * detected as UTF-8 or Windows-1252 from the raw bytes, the fields are decoded to UTF-8 for
 * editing, and they are encoded back in the detected encoding when written. Written records always
 * have twelve LF-terminated lines that read back as the same fields, and the writer refuses an
 * empty path or the data file's own path.
 */
#include "model/PatientRecordFile.h"

#include <gtest/gtest.h>

#include "common/Errors.h"
#include "common/TextFile.h"
#include "import/ImportTestSupport.h"
#include "model/FileHelpers.h"

namespace zelt {
namespace {

using testing::TempDir;

// Reads the record, lets `edit` change the UTF-8 texts as the dialog would and writes it back.
std::string EditRecord(const std::string& path, const std::string& data,
                       void (*edit)(PatientFields&)) {
    PatientFields raw = ReadPatientRecordFile(path);
    // The encoding is detected before decoding and reused for encoding, which keeps each file in
    // the encoding it came in.
    TextEncoding encoding = PatientRecordEncoding(raw);
    PatientFields texts = DecodePatientFields(raw, encoding);
    edit(texts);
    WritePatientRecordFile(path, EncodePatientFields(texts, encoding), data);
    return ReadWholeFile(path);
}

TEST(PatientRecordFile, Utf8RecordStaysUtf8) {
    TempDir dir;
    const std::string data = dir.File("visit.OUT");
    // A record of only two lines is written back with all twelve, the missing ones empty.
    const std::string path = dir.Write("visit.rec", "J\xc3\xbcrgen M\xc3\xbcller\nA-17\n");
    EXPECT_EQ(PatientRecordEncoding(ReadPatientRecordFile(path)), TextEncoding::Utf8);
    std::string written = EditRecord(path, data, [](PatientFields& f) {
        EXPECT_EQ(f[1], "J\xc3\xbcrgen M\xc3\xbcller");
        f[9] = "Caf\xc3\xa9 \xe2\x82\xac";
    });
    EXPECT_EQ(written,
              "J\xc3\xbcrgen M\xc3\xbcller\nA-17\n\n\n\n\n\n\nCaf\xc3\xa9 \xe2\x82\xac\n\n\n\n");
}

TEST(PatientRecordFile, Windows1252RecordStaysWindows1252) {
    TempDir dir;
    const std::string data = dir.File("visit.OUT");
    // The CRLF line ends are written back as LF.
    const std::string path = dir.Write("visit.rec", "J\xfcrgen M\xfcller\r\nA-17\r\n");
    EXPECT_EQ(PatientRecordEncoding(ReadPatientRecordFile(path)), TextEncoding::Windows1252);
    std::string written = EditRecord(path, data, [](PatientFields& f) {
        EXPECT_EQ(f[1], "J\xc3\xbcrgen M\xc3\xbcller") << "shown as the characters they are";
        // A character the code page cannot hold is written as '?' and the rest of the field is
        // kept.
        f[9] = "Caf\xc3\xa9 \xe2\x82\xac \xc5\x81";  // Ł is not in the code page
    });
    EXPECT_EQ(written, "J\xfcrgen M\xfcller\nA-17\n\n\n\n\n\n\nCaf\xe9 \x80 ?\n\n\n\n");
}

// The record as written reads back as the same fields, whatever line ends the file had.
TEST(PatientRecordFile, FieldsSurviveBeingWrittenBack) {
    struct Case {
        const char* bytes;
        const char* first;
        const char* second;
    };
    // A line ends at LF, and any run of CRs just before it is dropped, as are CRs at the very end.
    // A lone CR inside a line is kept.
    const Case cases[] = {
        {"Anna\nWard 3\n", "Anna", "Ward 3"},
        {"Anna\r\nWard 3\r\n", "Anna", "Ward 3"},
        {"Anna\r\r\nWard 3\r\r\n", "Anna", "Ward 3"},  // converted to CR LF twice
        {"An\rna\r\r\nWard 3", "An\rna", "Ward 3"},    // a CR inside a line stays
        {"Anna\r\r\r", "Anna", ""},
    };
    for (const Case& c : cases) {
        const PatientFields fields = PatientFieldsOf(c.bytes);
        EXPECT_EQ(fields[1], c.first) << c.bytes;
        EXPECT_EQ(fields[2], c.second) << c.bytes;
        // Writing the fields and parsing the bytes again must give exactly the same fields.
        EXPECT_EQ(PatientFieldsOf(PatientRecordBytes(fields)), fields) << c.bytes;
    }
}

TEST(PatientRecordFile, AlwaysTwelveLines) {
    // All-empty fields still give twelve line breaks.
    EXPECT_EQ(PatientRecordBytes(PatientFields{}), std::string(12, '\n'));
    PatientFields fields{};
    fields[12] = "last";
    EXPECT_EQ(PatientRecordBytes(fields), std::string(11, '\n') + "last\n");
}

TEST(PatientRecordFile, NeverWrittenOverTheDataFile) {
    TempDir dir;
    const std::string data = dir.Write("visit.rec", "beat data");
    PatientFields fields{};
    fields[1] = "name";
    // The data file's own path or an empty path throws, and the data file is left untouched.
    EXPECT_THROW(WritePatientRecordFile(data, fields, data), EInOutError);
    EXPECT_THROW(WritePatientRecordFile("", fields, data), EInOutError);
    EXPECT_EQ(ReadWholeFile(data), "beat data");

    const std::string record = PatientFileNameFor(data);
    // A data file already named visit.rec gets visit.rec.rec as its record, so the two paths stay
    // distinct.
    EXPECT_EQ(record, data + ".rec");
    WritePatientRecordFile(record, fields, data);
    EXPECT_EQ(ReadPatientRecordFile(record)[1], "name");
    EXPECT_EQ(ReadWholeFile(data), "beat data");
}

}  // namespace
}  // namespace zelt
