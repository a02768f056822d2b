#!/usr/bin/env bash
# The layers of src/ include one way: platform under shell under the
# proposal file under the subsystems under the main window (app). Lists
# every include that goes up, and every include from one subsystem folder
# into another that is not listed below with its reason.
#
# Every include the compiler takes is judged, however it is spelt: blanks
# before or after the "#" (or its other spelling "%:"), a comment before
# the name, a line continued with "\", quotes or angle brackets, a name
# relative to the including file ("../ulc/x.h", "x.h") or to src/
# ("ulc/x.h"); an include by a macro name is refused, as the check cannot
# read it. With the build folder given (ctest gives it), the compiler's
# dependency files are read as well: a header of src/ that a source of src/
# takes, through no include this check read, fails the check too.
# Dependency files older than a file they list are left aside.
#
# Usage: check_layers.sh [src-folder [build-folder]]; src/ by default. One
# pass over the files, a few seconds.
set -u
src=$(cd "${1:-$(dirname "$0")/../src}" && pwd) || exit 2
build=""
if [ -n "${2:-}" ] && [ -d "$2" ]; then
  build=$(cd "$2" && pwd)
fi
# Includes between subsystem folders that are allowed: "from-file included-file  reason".
allowed=(
  "reports/rptDiscretionNewCase_layout.cpp application/DiscretionRules.h  the printed new case lists the rules the discretion window holds"
  "application/frmDocCheckList.cpp landrecords/mdlLandRecords.h  the checklist's extract icons go by the extract count of the saved relation"
)
{
  for entry in "${allowed[@]}"; do
    read -r f t _ <<<"$entry"
    printf 'ALLOW\t%s\t%s\n' "$f" "$t"
  done
  find "$src" -mindepth 1 -maxdepth 1 -type d -printf 'DIR\t%P\n'
  find "$src" -type f \( -name '*.h' -o -name '*.cpp' \) -printf 'FILE\t%T@\t%P\n'
  if [ -n "$build" ]; then
    find "$build" -name '*.o.d' -printf 'DEP\t%T@\t%p\n'
  fi
} | LC_ALL=C awk -F'\t' -v src="$src" -v build="$build" '
function rank(folder) {
  if (folder == "platform") return 0
  if (folder == "shell") return 1
  if (folder == "proposalfile") return 2
  if (folder == "application" || folder == "reports" || folder == "landrecords" || folder == "ulc" || folder == "certificates") return 3
  if (folder == "app") return 4
  return 9
}
function top(path) { return index(path, "/") ? substr(path, 1, index(path, "/") - 1) : "" }
function dirof(path) { return match(path, /\/[^\/]*$/) ? substr(path, 1, RSTART - 1) : "" }
# A path with "." and ".." taken out; "" when it climbs above its start.
function normal(path,   n, parts, out, k, i) {
  n = split(path, parts, "/")
  k = 0
  for (i = 1; i <= n; i++) {
    if (parts[i] == "" || parts[i] == ".") continue
    if (parts[i] == "..") { if (k == 0) return ""; k--; continue }
    out[++k] = parts[i]
  }
  path = ""
  for (i = 1; i <= k; i++) path = path (i > 1 ? "/" : "") out[i]
  return path
}
# The file of src/ an include names, as the compiler looks for it: a quoted
# name first beside the including file, then in src/; a name in angle
# brackets in src/ only. A name of a layer folder that is not there is
# judged by its spelling. "" for a file outside src/ (Qt, the standard
# library, generated files).
function resolve(from, name, quoted,   beside, rooted) {
  rooted = normal(name)
  if (quoted) {
    beside = normal((dirof(from) != "" ? dirof(from) "/" : "") name)
    if (beside != "" && (beside in files)) return beside
  }
  if (rooted != "" && (rooted in files)) return rooted
  if (rooted != "" && (top(rooted) in dirs)) return rooted
  if (quoted && beside != "" && (top(beside) in dirs) && index(name, "../") > 0) return beside
  return ""
}
function fault(text) { print text; status = 1 }
function judge(from, line, target,   f, t) {
  f = top(from); t = top(target)
  if (rank(t) > rank(f))
    fault("upward include: " line)
  else if (rank(t) == 3 && rank(f) == 3 && t != f && !((from SUBSEP target) in allow))
    fault("include between subsystems (list it with its reason in tests/check_layers.sh): " line)
}
# Reads one file of src/: every include directive, judged.
function scan(path,   file, raw, l, n, rest, name, quoted, target) {
  file = src "/" path
  n = 0
  while ((getline raw < file) > 0) {
    n++
    l = raw
    while (l ~ /\\$/ && (getline raw < file) > 0) { n++; l = substr(l, 1, length(l) - 1) raw }
    if (l !~ /include|import/) continue
    gsub(/\/\*([^*]|\*+[^*\/])*\*+\//, " ", l)
    if (!match(l, /^[ \t]*(#|%:)[ \t]*(include_next|include|import)[ \t]*/)) continue
    rest = substr(l, RSTART + RLENGTH)
    if (rest ~ /^"[^"]*"/) { quoted = 1; name = substr(rest, 2, index(substr(rest, 2), "\"") - 1) }
    else if (rest ~ /^<[^>]*>/) { quoted = 0; name = substr(rest, 2, index(rest, ">") - 2) }
    else { fault("an include this check cannot read (by a macro?): ./" path ":" n ":" l); continue }
    target = resolve(path, name, quoted)
    if (target == "") continue
    includes[path] = includes[path] SUBSEP target
    judge(path, "./" path ":" n ":" l, target)
  }
  close(file)
}
# The files of src/ reachable from a source through the includes read.
function reach(start,   queue, head, tail, seen, at, n, k, next_) {
  delete reached
  head = 1; tail = 1; queue[1] = start; reached[start] = 1
  while (head <= tail) {
    at = queue[head++]
    n = split(includes[at], next_, SUBSEP)
    for (k = 2; k <= n; k++)
      if (!(next_[k] in reached)) { reached[next_[k]] = 1; queue[++tail] = next_[k] }
  }
}
# One dependency file: the source it was made for and the headers of src/ it
# lists, each of which an include read must reach.
function depend(depfile, stamp,   line, all, n, words, k, w, path, source, listed, count) {
  all = ""
  while ((getline line < depfile) > 0) { sub(/\\$/, "", line); all = all " " line }
  close(depfile)
  n = split(all, words, /[ \t]+/)
  source = ""; count = 0
  for (k = 1; k <= n; k++) {
    w = words[k]
    if (w == "" || w ~ /:$/) continue
    path = "/" normal(substr(w, 1, 1) == "/" ? w : build "/" w)
    path = index(path, src "/") == 1 ? substr(path, length(src) + 2) : ""
    if (source == "") {
      # The first is the source the file was made for: one of src/, or none
      # to judge.
      if (path == "" || !(path in files) || stamp < mtime[path]) return
      source = path
      continue
    }
    if (path == "") continue
    if (!(path in files) || stamp < mtime[path]) return
    listed[++count] = path
  }
  if (source == "") return
  reach(source)
  for (k = 1; k <= count; k++)
    if (!(listed[k] in reached))
      fault("an include this check did not read: ./" source " takes " listed[k] " (dependency file " depfile ")")
}
$1 == "ALLOW" { allow[$2 SUBSEP $3] = 1; next }
$1 == "DIR" { dirs[$2] = 1; next }
$1 == "FILE" { files[$3] = 1; mtime[$3] = $2 + 0; order[++nfiles] = $3; next }
$1 == "DEP" { depfiles[++ndeps] = $3; depstamp[ndeps] = $2 + 0; next }
END {
  status = 0
  for (i = 1; i <= nfiles; i++) scan(order[i])
  for (i = 1; i <= ndeps; i++) depend(depfiles[i], depstamp[i])
  exit status
}'
