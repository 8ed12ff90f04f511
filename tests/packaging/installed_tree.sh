# Checks an installed tree: check_installed_tree ROOT SOURCE_DIR fails, with
# a message, unless ROOT holds exactly the files of installed-files.txt plus a
# byte-exact copy of the sample skin, and both programs are stripped.
check_installed_tree() {
  local root=$1 source=$2 here
  here=$(dirname "${BASH_SOURCE[0]}")
  local samples=share/fennick/samples
  if ! diff -u "$here/installed-files.txt" \
      <(cd "$root" && find . -type f -not -path "./$samples/*" | sed 's|^\./||' | LC_ALL=C sort); then
    echo "FAIL: the installed files differ from installed-files.txt (- expected, + installed)" >&2
    return 1
  fi
  if ! diff -r "$source/samples/Garnet Sample" "$root/$samples/Garnet Sample"; then
    echo "FAIL: $samples/Garnet Sample is not a copy of the sample skin" >&2
    return 1
  fi
  local program
  for program in fennick fennick-skin; do
    if readelf -S "$root/bin/$program" | grep -qE '\.(symtab|debug_info)'; then
      echo "FAIL: bin/$program is not stripped" >&2
      return 1
    fi
  done
}
