#!/usr/bin/env bash
# Runs scripts/check_includes on small trees made for the purpose: each case plants one
# include in one file and says whether the check must pass it or fail it, and a failure
# must name the file, the line and the include. Then the real tree must pass.
#   check_includes_test.sh CHECK_SCRIPT REPOSITORY_ROOT
set -uo pipefail
check=$1
repository=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# file under src/ | the include line | pass or fail
cases=(
  'shell/command_table.cpp|#include "app/screen_registry.h"|fail'
  'shell/command_table.cpp|#include "datescreens/date_screen_window.h"|fail'
  'shell/program_state.h|#include "generator/random_source.h"|fail'
  'calendar/draw_calendar.cpp|#include "history/draw.h"|fail'
  'random/random_source.cpp|#include "history/draw.h"|fail'
  'history/draw.cpp|#include "canvas/canvas.h"|fail'
  'canvas/colour.cpp|#include "shell/lottery_window.h"|fail'
  'analyses/frequency_stats.cpp|#include "random/random_source.h"|fail'
  'analyses/frequency_stats.cpp|#include "datescreens/date_screen_stats.h"|fail'
  'generator/random_generator_stats.cpp|#include "analyses/text_format.h"|fail'
  'shell/command_table.cpp|#include "../app/screen_registry.h"|fail'
  'shell/command_table.cpp|#include <app/screen_registry.h>|fail'
  'shell/command_table.cpp|  #  include "app/screen_registry.h"|fail'
  'newfolder/thing.cpp|#include "history/draw.h"|fail'
  'report/report_formats.cpp|#include "app/command_output.h"|fail'
  'report/report_stats.cpp|#include "shell/lottery_window.h"|fail'
  'analyses/overdue_stats.cpp|#include "report/report_stats.h"|fail'
  'report/report_charts.cpp|#include "analyses/number_bar_chart.h"|pass'
  'shell/program_state.h|#include "random/random_source.h"|pass'
  'generator/random_generator_stats.h|#include "random/random_source.h"|pass'
  'datescreens/date_screen_stats.cpp|#include "analyses/text_format.h"|pass'
  'history/draw.cpp|#include "calendar/draw_calendar.h"|pass'
  'canvas/raster_canvas.cpp|#include "resources/resources_init.h"|pass'
  'app/main.cpp|#include "datescreens/date_screen_window.h"|pass'
  'app/report_command.cpp|#include "report/report_formats.h"|pass'
  'shell/command_table.cpp|#include "shell/lottery_window.h"|pass'
  'shell/command_table.cpp|#include "lottery_window.h"|pass'
  'shell/command_table.cpp|#include <QString>|pass'
  'shell/command_table.cpp|#include <vector>|pass'
  'shell/command_table.cpp|// #include "app/screen_registry.h"|pass'
)

for case in "${cases[@]}"; do
  IFS='|' read -r file include expected <<<"$case"
  tree="$work/tree"
  rm -rf "$tree"
  for folder in calendar resources random history canvas shell analyses datescreens generator report app; do
    mkdir -p "$tree/src/$folder"
  done
  mkdir -p "$tree/src/$(dirname "$file")"
  printf '// A file of the tree under test.\n%s\n' "$include" >"$tree/src/$file"
  touch "$tree/src/shell/lottery_window.h"
  output=$("$check" "$tree" 2>&1)
  status=$?
  if [ "$expected" = pass ]; then
    if [ $status -ne 0 ]; then
      echo "FAIL: src/$file with '$include' should pass, got $status: $output"
      failures=$((failures + 1))
    fi
  else
    expected_line="src/$file:2: $(echo "$include" | sed 's/^[[:space:]]*//')"
    if [ $status -ne 1 ]; then
      echo "FAIL: src/$file with '$include' should fail with 1, got $status: $output"
      failures=$((failures + 1))
    elif ! grep -qF -- "$expected_line" <<<"$output"; then
      echo "FAIL: src/$file with '$include': no line '$expected_line' in: $output"
      failures=$((failures + 1))
    fi
  fi
done

# The tree as it stands keeps every include pointing down.
if ! output=$("$check" "$repository" 2>&1); then
  echo "FAIL: the repository's own tree: $output"
  failures=$((failures + 1))
fi

[ $failures -eq 0 ] && echo "check_includes: every planted case answered as expected"
exit $((failures > 0))
