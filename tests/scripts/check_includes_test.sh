#!/usr/bin/env bash
# Runs scripts/check_includes on small trees made for the purpose, with the repository's
# LAYERS: each case plants one include in one file of src/, tests/ or bench/ and says
# whether the check must pass it or fail it, and a failure must name the file, the line
# and the include. Then two built libraries, one calling a function of the other through
# a declaration of its own: upward it must fail, downward pass. Then the real tree must pass.
#   check_includes_test.sh CHECK_SCRIPT REPOSITORY_ROOT
set -uo pipefail
check=$1
repository=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# file under the root | the include line | pass or fail
cases=(
  'src/shell/command_table.cpp|#include "app/screen_registry.h"|fail'
  'src/shell/command_table.cpp|#include "datescreens/date_screen_window.h"|fail'
  'src/shell/program_state.h|#include "generator/random_source.h"|fail'
  'src/calendar/draw_calendar.cpp|#include "history/draw.h"|fail'
  'src/random/random_source.cpp|#include "history/draw.h"|fail'
  'src/history/draw.cpp|#include "canvas/canvas.h"|fail'
  'src/canvas/colour.cpp|#include "shell/lottery_window.h"|fail'
  'src/analyses/frequency_stats.cpp|#include "random/random_source.h"|fail'
  'src/analyses/frequency_stats.cpp|#include "datescreens/date_selection.h"|fail'
  'src/generator/random_set_layout.cpp|#include "charts/text_format.h"|fail'
  'src/shell/command_table.cpp|#include "../app/screen_registry.h"|fail'
  'src/shell/command_table.cpp|#include <app/screen_registry.h>|fail'
  'src/shell/command_table.cpp|  #  include "app/screen_registry.h"|fail'
  'src/newfolder/thing.cpp|#include "history/draw.h"|fail'
  'src/report/report_formats.cpp|#include "cli/command_output.h"|fail'
  'src/report/report_stats.cpp|#include "shell/lottery_window.h"|fail'
  'src/analyses/overdue_stats.cpp|#include "report/report_stats.h"|fail'
  'src/report/report_charts.cpp|#include "charts/number_bar_chart.h"|pass'
  'src/charts/count_axis.cpp|#include "analyses/frequency_stats.h"|fail'
  'src/charts/period_buttons.cpp|#include "shell/lottery_window.h"|pass'
  'src/cli/report_command.cpp|#include "report/report_formats.h"|pass'
  'src/cli/render_command.cpp|#include "app/main_window.h"|fail'
  'src/report/report_formats.cpp|#include "cli/command_line.h"|fail'
  'src/app/main.cpp|#include "cli/command_line.h"|pass'
  'tests/report/report_words_test.cpp|#include "app/main_window.h"|fail'
  'tests/report/report_words_test.cpp|#include "report/report_formats.h"|pass'
  'src/shell/program_state.h|#include "random/random_source.h"|pass'
  'src/generator/random_set_layout.h|#include "random/random_source.h"|pass'
  'src/datescreens/date_selection.cpp|#include "charts/text_format.h"|pass'
  'src/history/draw.cpp|#include "calendar/draw_calendar.h"|pass'
  'src/history/draw.cpp|#include "storage/saved_history.h"|fail'
  'src/storage/saved_history.cpp|#include "history/history_block.h"|pass'
  'src/storage/bounded_file.cpp|#include "shell/lottery_window.h"|fail'
  'src/canvas/raster_canvas.cpp|#include "resources/resources_init.h"|pass'
  'src/app/main.cpp|#include "datescreens/date_screen_window.h"|pass'
  'src/shell/command_table.cpp|#include "shell/lottery_window.h"|pass'
  'src/shell/command_table.cpp|#include "lottery_window.h"|pass'
  'src/shell/command_table.cpp|#include <QString>|pass'
  'src/shell/command_table.cpp|#include <vector>|pass'
  'src/shell/command_table.cpp|// #include "app/screen_registry.h"|pass'
  'tests/history/history_store_test.cpp|#include "app/main_window.h"|fail'
  'tests/shell/shell_test.cpp|#include "app/screen_registry.h"|fail'
  'tests/analyses/frequency_stats_test.cpp|#include "datescreens/date_selection.h"|fail'
  'tests/fuzz/history_csv_fuzzer.cpp|#include "shell/lottery_window.h"|fail'
  'tests/fuzz/history_csv_fuzzer.cpp|#include "window_fixture.h"|fail'
  'tests/fuzz/history_csv_fuzzer.cpp|#include "storage/history_file.h"|pass'
  'tests/newfolder/thing_test.cpp|#include "history/draw.h"|fail'
  'tests/history/history_store_test.cpp|#include "calendar/draw_calendar.h"|pass'
  'tests/history/history_store_test.cpp|#include "history/draw.h"|pass'
  'tests/history/history_store_test.cpp|#include "window_fixture.h"|pass'
  'tests/shell/shell_test.cpp|#include "random/random_source.h"|pass'
  'tests/app/screen_ops_test.cpp|#include "datescreens/date_screen_window.h"|pass'
  'tests/support/window_fixture.h|#include "app/main_window.h"|pass'
  'tests/system/monkey_test.cpp|#include "app/main_window.h"|pass'
  'bench/screen_paint_bench.cpp|#include "app/screen_registry.h"|pass'
)

# The folders of src/ as LAYERS names them (its lines without a slash).
mapfile -t src_folders < <(sed -e 's/#.*//' "$repository/LAYERS" | grep -o '^[a-z_]*:' | tr -d :)

for case in "${cases[@]}"; do
  IFS='|' read -r file include expected <<<"$case"
  tree="$work/tree"
  rm -rf "$tree"
  for folder in "${src_folders[@]}"; do
    mkdir -p "$tree/src/$folder"
  done
  mkdir -p "$tree/$(dirname "$file")" "$tree/tests/support" "$tree/bench"
  cp "$repository/LAYERS" "$tree/LAYERS"
  printf '// A file of the tree under test.\n%s\n' "$include" >"$tree/$file"
  touch "$tree/src/shell/lottery_window.h" "$tree/tests/support/window_fixture.h"
  output=$("$check" "$tree" 2>&1)
  status=$?
  if [ "$expected" = pass ]; then
    if [ $status -ne 0 ]; then
      echo "FAIL: $file with '$include' should pass, got $status: $output"
      failures=$((failures + 1))
    fi
  else
    expected_line="$file:2: $(echo "$include" | sed 's/^[[:space:]]*//')"
    if [ $status -ne 1 ]; then
      echo "FAIL: $file with '$include' should fail with 1, got $status: $output"
      failures=$((failures + 1))
    elif ! grep -qF -- "$expected_line" <<<"$output"; then
      echo "FAIL: $file with '$include': no line '$expected_line' in: $output"
      failures=$((failures + 1))
    fi
  fi
done

# A function of one folder declared by hand and called from another, both built into
# their folders' libraries: from a lower folder to an upper one the symbol check fails
# and names the symbol, the other way round it passes.
symbols_case() {
  local caller=$1 owner=$2 expected=$3
  local tree="$work/symbols" build="$work/symbols/build"
  rm -rf "$tree"
  mkdir -p "$tree/src/$caller" "$tree/src/$owner" "$build/src/$caller" "$build/src/$owner"
  cp "$repository/LAYERS" "$tree/LAYERS"
  printf 'int PlantedFunction();\nint PlantedCaller() { return PlantedFunction() + 1; }\n' >"$tree/caller.cpp"
  printf 'int PlantedFunction() { return 41; }\n' >"$tree/owner.cpp"
  "${CXX:-c++}" -c "$tree/caller.cpp" -o "$tree/caller.o" && "${CXX:-c++}" -c "$tree/owner.cpp" -o "$tree/owner.o" &&
    ar rcs "$build/src/$caller/libgoldfinch_$caller.a" "$tree/caller.o" &&
    ar rcs "$build/src/$owner/libgoldfinch_${owner}_qt.a" "$tree/owner.o" || {
    echo "FAIL: could not build the libraries of the symbol case $caller -> $owner"
    failures=$((failures + 1))
    return
  }
  output=$("$check" --symbols "$build" "$tree" 2>&1)
  status=$?
  if [ "$expected" = pass ] && [ $status -ne 0 ]; then
    echo "FAIL: $caller calling $owner should pass, got $status: $output"
    failures=$((failures + 1))
  elif [ "$expected" = fail ] && { [ $status -ne 1 ] || ! grep -q "libgoldfinch_$caller.a: uses _Z15PlantedFunctionv of $owner/" <<<"$output"; }; then
    echo "FAIL: $caller calling $owner should fail with 1 naming the symbol, got $status: $output"
    failures=$((failures + 1))
  fi
}
symbols_case history app fail
symbols_case calendar history fail
symbols_case shell generator fail
symbols_case app history pass
symbols_case datescreens calendar pass

# The tree as it stands keeps every include pointing down.
if ! output=$("$check" "$repository" 2>&1); then
  echo "FAIL: the repository's own tree: $output"
  failures=$((failures + 1))
fi

[ $failures -eq 0 ] && echo "check_includes: every planted case answered as expected"
exit $((failures > 0))
