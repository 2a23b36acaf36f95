# Set-up, build, run and test on a Debian machine.
PACKAGES := g++ cmake make pkg-config googletest libgtest-dev libgmock-dev libbenchmark-dev \
            qt6-base-dev qt6-base-private-dev qt6-multimedia-dev gstreamer1.0-plugins-base gstreamer1.0-plugins-good \
            libqpdf-dev libcups2-dev libxcb1-dev qt6-translations-l10n fonts-liberation2 fonts-dejavu-core poppler-utils xvfb xauth clang-format
JOBS := $(shell nproc 2>/dev/null || echo 2)
# ON makes every compiler warning an error (the CI build: `make test WERROR=ON`). That build has a
# folder of its own, so that going from one to the other rebuilds nothing.
WERROR := OFF
ifeq ($(WERROR),ON)
BUILD := build-werror
else
BUILD := build
endif

.PHONY: all setup configure build run test bench sanitize format format-check clean

all: build

setup:
	@missing=""; for p in $(PACKAGES); do dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then \
	  sudo=""; [ "$$(id -u)" -ne 0 ] && sudo=sudo; \
	  echo "Installing:$$missing"; \
	  $$sudo apt-get update && DEBIAN_FRONTEND=noninteractive $$sudo apt-get install -y --no-install-recommends $$missing; \
	fi

configure: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVOREN_WERROR=$(WERROR)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	cd $(BUILD)/Tavoren && ./Tavoren

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: build
	@for b in $(BUILD)/bench_*; do [ -x $$b ] && $$b; done

# The whole suite built with AddressSanitizer (with its leak check) and UndefinedBehaviorSanitizer
# in a folder of its own; any report ends the test program that made it, and so fails its test.
# -O1 keeps the instrumented build to a bearable time; line tables are enough for the reports' stacks.
SANITIZE_BUILD := build-sanitize
SANITIZE_FLAGS := -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined
SANITIZE_ENV := ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

sanitize: setup
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" -DCMAKE_CXX_FLAGS="$(SANITIZE_FLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZE_FLAGS)" -DCMAKE_SHARED_LINKER_FLAGS="$(SANITIZE_FLAGS)" \
	  -DCMAKE_MODULE_LINKER_FLAGS="$(SANITIZE_FLAGS)"
	$(SANITIZE_ENV) cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && $(SANITIZE_ENV) QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf build build-werror $(SANITIZE_BUILD)

# The code's style, .clang-format, on every C++ file git tracks.
CXX_FILES = git ls-files '*.cpp' '*.h'

format: setup
	$(CXX_FILES) | xargs clang-format -i

format-check: setup
	$(CXX_FILES) | xargs clang-format --dry-run -Werror
