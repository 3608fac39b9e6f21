# Debian 12 packages the project needs; sourced by run.sh and test.sh.

# To build and run the program.
BUILD_PACKAGES=(
  build-essential cmake ninja-build pkg-config ccache
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  qt6-svg-dev qt6-qpa-plugins libgl-dev
  libgstreamer1.0-dev libgstreamer-plugins-base1.0-dev
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-libav gstreamer1.0-tools
  libopencv-videoio-dev libusb-1.0-0-dev libcairo2-dev libasound2-dev
  libturbojpeg0-dev libjpeg62-turbo-dev libyuv-dev libx11-dev gstreamer1.0-x gstreamer1.0-alsa
  fonts-liberation fonts-nanum xdg-utils
)

# Only for the tests: the test frameworks, a display server, the fuzzer's compiler,
# the tools that check the media files we write, and those that check the installed
# tree and the package.
TEST_PACKAGES=(
  libgtest-dev libgmock-dev
  xvfb xauth x11-utils
  clang libclang-rt-14-dev
  ffmpeg gstreamer1.0-plugins-base-apps
  v4l-utils
  desktop-file-utils appstream man-db dpkg-dev imagemagick
)

# Installs whatever of the given packages is missing, through sudo when not root.
ensure_packages() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
