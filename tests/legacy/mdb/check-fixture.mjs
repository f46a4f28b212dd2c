// Checks that two independent readers of Access files, mdb-export (mdbtools) and the npm
// package mdb-reader, both find in FILE.mdb exactly the rows of FILE.json, which the test
// writer wrote beside it. Usage: node check-fixture.mjs FILE.mdb [MDB_EXPORT]
// Exit status 0 when both agree with the expected rows, 1 with the differences otherwise.

import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";
import MDBReader from "mdb-reader";

const [mdbFile, mdbExport = "mdb-export"] = process.argv.slice(2);
const expected = JSON.parse(readFileSync(mdbFile.replace(/\.mdb$/, ".json"), "utf8"));
const reader = new MDBReader(readFileSync(mdbFile));

function withMdbReader(table, columns) {
  const found = reader.getTable(table);
  const names = found.getColumnNames();
  const rows = found.getData().map((row) =>
    columns.map((name) => {
      const value = row[name];
      return value instanceof Date ? value.toISOString().slice(0, 10) : value;
    }));
  return { columns: names, rows };
}

// Unit and record separators keep memos with commas, quotes and line breaks whole.
// mdb-export cannot tell a null from an empty text, and prints numbers as text.
function withMdbExport(table, columns) {
  const text = execFileSync(mdbExport, ["-Q", "-d", "\x1f", "-R", "\x1e", "-T", "%Y-%m-%d", mdbFile, table],
                            { encoding: "utf8" });
  const lines = text.split("\x1e");
  if (lines[lines.length - 1] === "") lines.pop();
  const names = lines.shift().split("\x1f");
  return { columns: names, rows: lines.map((line) => line.split("\x1f")) };
}

// The packaged libmdb turns a day before 1900 into nonsense ("1900-01-00"); those days
// are checked by mdb-reader alone.
const before1900 = (value) => typeof value === "string" && /^1[0-8]\d\d-\d\d-\d\d$/.test(value);

let failures = 0;
function compare(what, actual, wanted) {
  const a = JSON.stringify(actual), w = JSON.stringify(wanted);
  if (a !== w) {
    console.error(`${mdbFile}: ${what} differs\n  read:     ${a}\n  expected: ${w}`);
    ++failures;
  }
}

for (const [table, { columns, rows }] of Object.entries(expected)) {
  compare(`${table} by mdb-reader`, withMdbReader(table, columns), { columns, rows });
  const exported = withMdbExport(table, columns);
  const asText = rows.map((row) => row.map((value) => (value === null ? "" : String(value))));
  exported.rows.forEach((row, r) => row.forEach((_, c) => {
    if (r < rows.length && before1900(rows[r][c])) row[c] = asText[r][c];
  }));
  compare(`${table} by mdb-export`, exported, { columns, rows: asText });
}
process.exit(failures ? 1 : 0);
