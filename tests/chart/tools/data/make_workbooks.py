#!/usr/bin/python3
"""Writes the worksheet source's fixtures once: chart.xlsx (Office Open XML, written here as a
zip of XML parts) and chart.xls (BIFF8, through python3-xlwt). Both hold the same sheets:

  "Chart": a chart's exported points: Text, X, Bar and Size columns, five rows below a header.
  "Other": a row A1:D1, a 3 x 3 block A3:C5, a number kept as text in E7 and a word in F8.
  "Empty": no cells.

and edges.xlsx and edges.xls, two workbooks of the 1904 date system, each with the sheets:

  "Dates": A1 the date 2020-01-15 in a built-in date format (.xlsx) or a format of its own (.xls),
           A2 the same serial number as a plain number, A3 the error #DIV/0!, A4 7 in a number
           format of its own, A5 the date 2020-03-10 in a date format of its own.
  "Stray": B2:B4 hold 1, 2, 3, and one stray cell lies far below in column A (A9999999 in the
           .xlsx, A65000 in the .xls, whose sheets end at row 65536).

and writers.xlsx, one sheet "Writers" written the ways other programs write it: a row and cells
without their references (each follows the one before), a shared text with a phonetic reading
(A1, read as its text alone) and one of two runs (A2), a text with the format's escapes of a
carriage return and of a literal "_x" (A3, "plain" CR "ly_x0041_"), and dates as ISO 8601 texts
(type "d", C1:C2, 2020-01-15 and 2020-03-10 at noon). B1:B3 hold 1.5, 2.5, 3.5; C3 9.

Run from this folder: python3 make_workbooks.py
"""
import zipfile

import xlwt

HEADER = ["Text", "X", "Bar", "Size"]
POINTS = [("Jan", 1, 10.5, 3), ("Feb", 2, 20, 4), ("Mar", 3, 7.25, 5), ("Apr", 4, 15, 6),
          ("May", 5, 30, 7)]


def sheets():
    chart = {(0, c): v for c, v in enumerate(HEADER)}
    for r, row in enumerate(POINTS, start=1):
        for c, v in enumerate(row):
            chart[(r, c)] = v
    other = {(0, c): v for c, v in enumerate([1, 2, 3, 4])}
    for r in range(3):
        for c in range(3):
            other[(2 + r, c)] = 10 * (r + 1) + c + 1
    other[(6, 4)] = "12.5"
    other[(7, 5)] = "abc"
    return [("Chart", chart), ("Other", other), ("Empty", {})]


def column_name(c):
    name = ""
    c += 1
    while c:
        c, rest = divmod(c - 1, 26)
        name = chr(65 + rest) + name
    return name


def write_xlsx(path):
    strings = []
    parts = {}
    names = []
    for index, (name, cells) in enumerate(sheets(), start=1):
        names.append(name)
        rows = {}
        for (r, c), v in sorted(cells.items()):
            ref = f"{column_name(c)}{r + 1}"
            if isinstance(v, str):
                if v not in strings:
                    strings.append(v)
                cell = f'<c r="{ref}" t="s"><v>{strings.index(v)}</v></c>'
            else:
                cell = f'<c r="{ref}"><v>{v}</v></c>'
            rows.setdefault(r, []).append(cell)
        body = "".join(f'<row r="{r + 1}">{"".join(cs)}</row>' for r, cs in sorted(rows.items()))
        parts[f"xl/worksheets/sheet{index}.xml"] = (
            '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
            '<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">'
            f"<sheetData>{body}</sheetData></worksheet>")
    sheet_list = "".join(f'<sheet name="{n}" sheetId="{i}" r:id="rId{i}"/>'
                         for i, n in enumerate(names, start=1))
    parts["xl/workbook.xml"] = (
        '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
        '<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" '
        'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">'
        f"<sheets>{sheet_list}</sheets></workbook>")
    rels = "".join(
        f'<Relationship Id="rId{i}" Type="http://schemas.openxmlformats.org/officeDocument/'
        f'2006/relationships/worksheet" Target="worksheets/sheet{i}.xml"/>'
        for i in range(1, len(names) + 1))
    rels += (f'<Relationship Id="rId{len(names) + 1}" Type="http://schemas.openxmlformats.org/'
             'officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/>')
    parts["xl/_rels/workbook.xml.rels"] = (
        '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
        '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
        f"{rels}</Relationships>")
    items = "".join(f"<si><t>{s}</t></si>" for s in strings)
    parts["xl/sharedStrings.xml"] = (
        '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
        '<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" '
        f'count="{len(strings)}" uniqueCount="{len(strings)}">{items}</sst>')
    overrides = "".join(
        f'<Override PartName="/xl/worksheets/sheet{i}.xml" ContentType="application/'
        'vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>'
        for i in range(1, len(names) + 1))
    content_types = (
        '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
        '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
        '<Default Extension="rels" ContentType="application/'
        'vnd.openxmlformats-package.relationships+xml"/>'
        '<Default Extension="xml" ContentType="application/xml"/>'
        '<Override PartName="/xl/workbook.xml" ContentType="application/'
        'vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>'
        '<Override PartName="/xl/sharedStrings.xml" ContentType="application/'
        'vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml"/>'
        f"{overrides}</Types>")
    root_rels = (
        '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
        '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
        '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/'
        'relationships/officeDocument" Target="xl/workbook.xml"/></Relationships>')
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as z:
        # A fixed date keeps the file the same on every run.
        def add(name, text):
            info = zipfile.ZipInfo(name, date_time=(2020, 1, 1, 0, 0, 0))
            info.compress_type = zipfile.ZIP_DEFLATED
            z.writestr(info, text)
        add("[Content_Types].xml", content_types)
        add("_rels/.rels", root_rels)
        for name, text in parts.items():
            add(name, text)


def write_xls(path):
    book = xlwt.Workbook()
    for name, cells in sheets():
        sheet = book.add_sheet(name)
        for (r, c), v in cells.items():
            sheet.write(r, c, v)
    book.save(path)


# Serial numbers of the 1904 date system: days since 1 January 1904.
JAN15_1904 = 43845 - 1462
MAR10_1904 = 43900 - 1462


def write_edges_xlsx(path):
    dates = ('<row r="1"><c r="A1" s="1"><v>%d</v></c></row>'
             '<row r="2"><c r="A2"><v>%d</v></c></row>'
             '<row r="3"><c r="A3" t="e"><v>#DIV/0!</v></c></row>'
             '<row r="4"><c r="A4" s="2"><v>7</v></c></row>'
             '<row r="5"><c r="A5" s="3"><v>%d</v></c></row>' % (JAN15_1904, JAN15_1904, MAR10_1904))
    stray = "".join(f'<row r="{r}"><c r="B{r}"><v>{r - 1}</v></c></row>' for r in (2, 3, 4))
    stray += '<row r="9999999"><c r="A9999999"><v>1</v></c></row>'
    ns = 'xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"'
    head = '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
    parts = {
        "xl/worksheets/sheet1.xml": f"{head}<worksheet {ns}><sheetData>{dates}</sheetData></worksheet>",
        "xl/worksheets/sheet2.xml": f"{head}<worksheet {ns}><sheetData>{stray}</sheetData></worksheet>",
        "xl/workbook.xml": (
            f'{head}<workbook {ns} '
            'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">'
            '<workbookPr date1904="1"/><sheets><sheet name="Dates" sheetId="1" r:id="rId1"/>'
            '<sheet name="Stray" sheetId="2" r:id="rId2"/></sheets></workbook>'),
        "xl/_rels/workbook.xml.rels": (
            f'{head}<Relationships '
            'xmlns="http://schemas.openxmlformats.org/package/2006/relationships">' + "".join(
                f'<Relationship Id="rId{i}" Type="http://schemas.openxmlformats.org/'
                f'officeDocument/2006/relationships/worksheet" Target="worksheets/sheet{i}.xml"/>'
                for i in (1, 2)) +
            '<Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/'
            '2006/relationships/styles" Target="styles.xml"/></Relationships>'),
        "xl/styles.xml": (
            f'{head}<styleSheet {ns}><numFmts count="2">'
            '<numFmt numFmtId="164" formatCode="[Red]0.00;\\-0.00"/>'
            '<numFmt numFmtId="165" formatCode="d&quot; of &quot;mmm yyyy"/></numFmts>'
            '<cellStyleXfs count="1"><xf numFmtId="14"/></cellStyleXfs>'
            '<cellXfs count="4"><xf numFmtId="0"/><xf numFmtId="14"/><xf numFmtId="164"/>'
            '<xf numFmtId="165"/></cellXfs></styleSheet>'),
    }
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as z:
        for name, text in parts.items():
            info = zipfile.ZipInfo(name, date_time=(2020, 1, 1, 0, 0, 0))
            info.compress_type = zipfile.ZIP_DEFLATED
            z.writestr(info, text)


def write_edges_xls(path):
    book = xlwt.Workbook()
    book.dates_1904 = True
    dates = book.add_sheet("Dates")
    dates.write(0, 0, JAN15_1904, xlwt.easyxf(num_format_str="YYYY-MM-DD"))
    dates.write(1, 0, JAN15_1904)
    dates.row(2).set_cell_error(0, "#DIV/0!")
    dates.write(3, 0, 7, xlwt.easyxf(num_format_str="[Red]0.00"))
    dates.write(4, 0, MAR10_1904, xlwt.easyxf(num_format_str='d" of "mmm yyyy'))
    stray = book.add_sheet("Stray")
    for r in (1, 2, 3):
        stray.write(r, 1, r)
    stray.write(64999, 0, 1)
    book.save(path)


def write_writers_xlsx(path):
    cells = ('<row><c t="s"><v>0</v></c><c><v>1.5</v></c><c t="d"><v>2020-01-15</v></c></row>'
             '<row r="2"><c t="s"><v>1</v></c><c><v>2.5</v></c>'
             '<c t="d"><v>2020-03-10T12:00:00</v></c></row>'
             '<row r="3"><c r="A3" t="inlineStr"><is><t>plain_x000D_ly_x005F_x0041_</t></is></c><c r="B3"><v>3.5</v></c>'
             '<c><v>9</v></c></row>')
    ns = 'xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"'
    head = '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
    parts = {
        "xl/worksheets/sheet1.xml": f"{head}<worksheet {ns}><sheetData>{cells}</sheetData></worksheet>",
        "xl/sharedStrings.xml": (
            f'{head}<sst {ns} count="2" uniqueCount="2">'
            '<si><t>\u6771\u4eac</t><rPh sb="0" eb="2"><t>\u30c8\u30a6\u30ad\u30e7\u30a6</t></rPh>'
            '<phoneticPr fontId="1"/></si>'
            '<si><r><t>Hot</t></r><r><rPr><b/></rPr><t xml:space="preserve"> cold</t></r></si></sst>'),
        "xl/workbook.xml": (
            f'{head}<workbook {ns} '
            'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">'
            '<sheets><sheet name="Writers" sheetId="1" r:id="rId1"/></sheets></workbook>'),
        "xl/_rels/workbook.xml.rels": (
            f'{head}<Relationships '
            'xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
            '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/'
            'relationships/worksheet" Target="worksheets/sheet1.xml"/></Relationships>'),
    }
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as z:
        for name, text in parts.items():
            info = zipfile.ZipInfo(name, date_time=(2020, 1, 1, 0, 0, 0))
            info.compress_type = zipfile.ZIP_DEFLATED
            z.writestr(info, text)


if __name__ == "__main__":
    write_xlsx("chart.xlsx")
    write_xls("chart.xls")
    write_edges_xlsx("edges.xlsx")
    write_edges_xls("edges.xls")
    write_writers_xlsx("writers.xlsx")
