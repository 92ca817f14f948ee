#!/usr/bin/env bash
# Sourced by scripts/desktop-test and scripts/speech-test, which start the program on a
# virtual desktop: what both need first. Run from the checkout's root.
#
#   ensure_locales NAME...   generates the UTF-8 locales NAME (en_US, zh_TW, ...) that the
#                            system lacks
#   ensure_program           sets $program to build/ui/lunarconv, building it into build/
#                            when it is not there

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
