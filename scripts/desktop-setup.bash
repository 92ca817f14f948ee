#!/usr/bin/env bash
# Sourced by scripts/desktop-test, scripts/input-method-test and scripts/speech-test, which
# start the program on a virtual desktop: what they need first. Run from the checkout's root.
#
#   ensure_locales NAME...   generates the UTF-8 locales NAME (en_US, zh_TW, ...) that the
#                            system lacks
#   ensure_program           sets $program to build/ui/lunarconv, building it into build/
#                            when it is not there
#   "${pytest[@]}" ARGUMENTS  runs checks of tests/desktop/ under pytest: with Debian's
#                            python, which has the accessibility bindings, whatever python3
#                            is first on PATH; a line per check; neither bytecode nor pytest's
#                            cache written into the tree, no plugin of another package
#                            loaded. pytest's exit status is non-zero on a failed check and
#                            when no check was collected (5).

ensure_locales() {
  local name missing=() sudo=""
  for name in "$@"; do
    locale -a | grep -qx "$name.utf8" || missing+=("$name")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  for name in "${missing[@]}"; do
    $sudo sed -i -E "s/^# *($name\.UTF-8 UTF-8)\$/\1/" /etc/locale.gen
    grep -qx "$name.UTF-8 UTF-8" /etc/locale.gen ||
      echo "$name.UTF-8 UTF-8" | $sudo tee -a /etc/locale.gen >/dev/null
  done
  $sudo locale-gen
}

program=build/ui/lunarconv
ensure_program() {
  if [ ! -x "$program" ]; then
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build build -j2 --target lunarconv
  fi
}

export PYTHONDONTWRITEBYTECODE=1
# pytest's plugins of other packages stay out (hypothesis's would write .hypothesis/ here).
export PYTEST_DISABLE_PLUGIN_AUTOLOAD=1
# shellcheck disable=SC2034 # used by the scripts that source this
pytest=(/usr/bin/python3 -B -m pytest -p no:cacheprovider -v)
