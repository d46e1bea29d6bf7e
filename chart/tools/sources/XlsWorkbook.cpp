// A BIFF5 or BIFF8 workbook in its OLE compound file: the structured-file library finds the
// workbook stream ("Workbook" in BIFF8, "Book" in BIFF5, in any letter case) in the file held in
// memory, and our BIFF reader reads its records.
#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-memory.h>
#include <gsf/gsf-input.h>
#include <gsf/gsf-utils.h>

#include <mutex>
#include <string_view>

#include "chart/tools/sources/Workbook.h"
#include "platform/rtl/StrUtils.h"

namespace {

// Drops the library's object on every path.
template <typename T>
struct TGsfRef {
    T* Object = nullptr;
    ~TGsfRef() {
        if (Object) g_object_unref(Object);
    }
};

// The library's warnings about a damaged file: the reader's refusal says it to the user instead.
void StartGsf() {
    gsf_init();
    for (const char* domain : {"libgsf", "libgsf:msole"})
        g_log_set_handler(
            domain, GLogLevelFlags(G_LOG_LEVEL_WARNING | G_LOG_LEVEL_CRITICAL),
            [](const gchar*, GLogLevelFlags, const gchar*, gpointer) {}, nullptr);
}

}  // namespace

std::unique_ptr<TWorkbook> ReadXlsWorkbook(const std::string& bytes, const std::string& name) {
    static std::once_flag started;
    std::call_once(started, StartGsf);
    const auto damaged = [&] { return EWorkbookError("Cannot read the workbook " + name); };
    TGsfRef<GsfInput> input{gsf_input_memory_new(reinterpret_cast<const guint8*>(bytes.data()),
                                                 gsf_off_t(bytes.size()), FALSE)};
    if (!input.Object) throw damaged();
    GError* error = nullptr;
    TGsfRef<GsfInfile> file{gsf_infile_msole_new(input.Object, &error)};
    if (error) g_error_free(error);
    if (!file.Object) throw damaged();
    TGsfRef<GsfInput> stream;
    for (int i = 0; i < gsf_infile_num_children(file.Object) && !stream.Object; ++i) {
        const char* child = gsf_infile_name_by_index(file.Object, i);
        const std::string upper = UpperCase(child ? child : "");
        if (upper == "WORKBOOK" || upper == "BOOK")
            stream.Object = gsf_infile_child_by_index(file.Object, i);
    }
    if (!stream.Object)
        throw EWorkbookError("Cannot read the workbook " + name + ": no workbook stream");
    // A stream cannot be longer than the file that holds it: a larger size is a damaged entry.
    const gsf_off_t size = gsf_input_size(stream.Object);
    if (size < 0 || uint64_t(size) > bytes.size()) throw damaged();
    std::string records(size_t(size), '\0');
    if (size > 0 &&
        !gsf_input_read(stream.Object, size_t(size), reinterpret_cast<guint8*>(records.data())))
        throw damaged();
    return ReadBiffWorkbook(records, name);
}
