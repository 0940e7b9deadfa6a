// Start-up benchmark: launches two programs alternately on the X server
// named by DISPLAY and measures, for each launch,
//   - the time from fork until the server maps the program's top-level
//     window (MapNotify seen on the root window, the window's _NET_WM_PID
//     being the child's), which is when the window is on screen, not when
//     the program believes it has shown it;
//   - the time until the first drawing into that window (DAMAGE), the first
//     frame, and the CPU time of all the program's threads at that moment;
//   - the CPU time of all its threads 150 ms after the first frame, when
//     the program is idle: its whole start-up work, which the load of a
//     shared machine disturbs far less than the wall-clock times;
//   - resident and proportional memory and CPU time one second after the
//     map.
// Each launch gets a fresh, empty settings and data folder (XDG_CONFIG_HOME,
// XDG_DATA_HOME): no stored settings, no tape. The
// machines are shared and noisy, so the figures that count are the medians
// of the ratios within interleaved pairs; which program goes first
// alternates from pair to pair.
//
//   startup_bench [--pairs N] [--time-pairs N] [--warmup N] [--settle-ms MS]
//                 [--csv FILE] [--verbose] PROGRAM FLOOR
// --pairs: pairs measured in full, a second past the map each; --time-pairs:
// further pairs ended at the first frame, cheap, for the noisy times.
// --verbose keeps the programs' own output.
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start, Clock::time_point end)
{
    return std::chrono::duration<double, std::milli>(end - start).count();
}

struct Sample {
    double mapMs = 0;
    double paintMs = 0; // negative when no drawing was seen
    double cpuToFrameMs = 0;
    double rssMiB = 0;
    double pssMiB = 0;
    double cpuToIdleMs = 0;
    double cpuMs = 0;
};

// CPU time of all the process's threads so far, in ms, from the
// scheduler's nanosecond counters (the tick counts of /proc/PID/stat are
// too coarse for a start-up).
double cpuMs(pid_t pid)
{
    double ns = 0;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::ifstream in(task.path() / "schedstat");
        double running = 0;
        if (in >> running)
            ns += running;
    }
    return error ? -1 : ns / 1e6;
}

// Watches the root window for top-level windows being created and mapped.
class XWatch {
public:
    XWatch()
    {
        connection_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(connection_))
            fail("cannot connect to the X server named by DISPLAY");
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;

        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);

        const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection_, &xcb_damage_id);
        if (!damage || !damage->present)
            fail("the X server has no DAMAGE extension");
        damageEvent_ = damage->first_event + XCB_DAMAGE_NOTIFY;
        free(xcb_damage_query_version_reply(connection_, xcb_damage_query_version(connection_, 1, 1), nullptr));

        const char name[] = "_NET_WM_PID";
        xcb_intern_atom_reply_t* atom
            = xcb_intern_atom_reply(connection_, xcb_intern_atom(connection_, 0, sizeof name - 1, name), nullptr);
        pidAtom_ = atom ? atom->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(atom);
        xcb_flush(connection_);
    }
    ~XWatch() { xcb_disconnect(connection_); }

    // Forgets events left over from an earlier launch.
    void drain()
    {
        xcb_flush(connection_);
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_))
            free(event);
        for (const auto& [window, damage] : damages_)
            xcb_damage_destroy(connection_, damage);
        damages_.clear();
        xcb_flush(connection_);
    }

    struct Seen {
        std::optional<Clock::time_point> mapped;
        std::optional<Clock::time_point> painted;
        double cpuToPaintMs = -1;
    };

    // Waits until `pid`'s top-level window is mapped and drawn into, or the
    // deadline passes.
    Seen waitForWindow(pid_t pid, Clock::time_point deadline)
    {
        Seen seen;
        xcb_window_t target = XCB_WINDOW_NONE;
        while (!seen.painted) {
            xcb_generic_event_t* event = nextEvent(deadline);
            if (!event)
                break;
            const auto now = Clock::now();
            const uint8_t type = event->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
                // Watched from birth: the first frame may be drawn before
                // this client has even read the MapNotify.
                if (created->parent == root_ && !created->override_redirect) {
                    const xcb_damage_damage_t damage = xcb_generate_id(connection_);
                    xcb_damage_create(connection_, damage, created->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                    damages_[created->window] = damage;
                    xcb_flush(connection_);
                }
            } else if (type == XCB_MAP_NOTIFY && !seen.mapped) {
                auto* mapped = reinterpret_cast<xcb_map_notify_event_t*>(event);
                if (!mapped->override_redirect && windowPid(mapped->window) == pid) {
                    seen.mapped = now;
                    target = mapped->window;
                }
            } else if (type == damageEvent_) {
                auto* damaged = reinterpret_cast<xcb_damage_notify_event_t*>(event);
                if (seen.mapped && damaged->drawable == target) {
                    seen.painted = now;
                    // Read at once: the program goes on working after its
                    // first frame.
                    seen.cpuToPaintMs = cpuMs(pid);
                }
            }
            free(event);
        }
        return seen;
    }

private:
    [[noreturn]] static void fail(const char* message)
    {
        std::fprintf(stderr, "startup_bench: %s\n", message);
        std::exit(2);
    }

    xcb_generic_event_t* nextEvent(Clock::time_point deadline)
    {
        for (;;) {
            if (xcb_generic_event_t* event = xcb_poll_for_event(connection_))
                return event;
            if (xcb_connection_has_error(connection_))
                fail("lost the X server");
            const double left = msSince(Clock::now(), deadline);
            if (left <= 0)
                return nullptr;
            pollfd descriptor{xcb_get_file_descriptor(connection_), POLLIN, 0};
            poll(&descriptor, 1, static_cast<int>(left) + 1);
        }
    }

    pid_t windowPid(xcb_window_t window)
    {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            connection_, xcb_get_property(connection_, 0, window, pidAtom_, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        pid_t pid = -1;
        if (reply && xcb_get_property_value_length(reply) == 4)
            pid = static_cast<pid_t>(*static_cast<uint32_t*>(xcb_get_property_value(reply)));
        free(reply);
        return pid;
    }

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = XCB_WINDOW_NONE;
    xcb_atom_t pidAtom_ = XCB_ATOM_NONE;
    uint8_t damageEvent_ = 0;
    std::map<xcb_window_t, xcb_damage_damage_t> damages_;
};

// A field of /proc/PID/status or smaps_rollup, in kB.
double procKiB(pid_t pid, const char* file, const char* field)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/" + file);
    std::string line;
    const std::string prefix = std::string(field) + ":";
    while (std::getline(in, line)) {
        if (line.rfind(prefix, 0) == 0)
            return std::strtod(line.c_str() + prefix.size(), nullptr);
    }
    return -1;
}

constexpr int idleMs = 150;

void sleepUntil(Clock::time_point when)
{
    while (Clock::now() < when)
        usleep(static_cast<useconds_t>(std::max(1.0, msSince(Clock::now(), when) * 1000)));
}

struct Program {
    std::string path;
    std::string name;
};

struct Options {
    int pairs = 20;       // with memory: each launch lives a second past its map
    int timePairs = 100;  // time only: each launch ends at its first frame
    int warmup = 2;
    int settleMs = 1000;
    std::string csvPath;
    bool verbose = false;
};

// One launch with a fresh settings and data folder. Without `withMemory` the program
// is ended as soon as its first frame is drawn.
std::optional<Sample> launch(const Program& program, XWatch& x, const Options& options, bool withMemory)
{
    char folder[] = "/tmp/mensora-bench-XXXXXX";
    if (!mkdtemp(folder)) {
        std::perror("mkdtemp");
        return std::nullopt;
    }
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) {
        if (std::strncmp(*entry, "XDG_CONFIG_HOME=", 16) != 0 && std::strncmp(*entry, "XDG_DATA_HOME=", 14) != 0)
            environment.emplace_back(*entry);
    }
    environment.push_back(std::string("XDG_CONFIG_HOME=") + folder);
    environment.push_back(std::string("XDG_DATA_HOME=") + folder);
    std::vector<char*> envp;
    for (std::string& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::vector<char*> argv{const_cast<char*>(program.path.c_str()), nullptr};

    x.drain();
    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        if (!options.verbose) {
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
        }
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    std::optional<Sample> result;
    const XWatch::Seen seen = x.waitForWindow(pid, start + std::chrono::seconds(30));
    if (seen.mapped) {
        Sample sample;
        sample.mapMs = msSince(start, *seen.mapped);
        sample.paintMs = seen.painted ? msSince(start, *seen.painted) : -1;
        sample.cpuToFrameMs = seen.cpuToPaintMs;
        // Once its first frame is out a calculator has nothing more to do:
        // its CPU time a little later is its whole start-up work.
        const auto idle = (seen.painted ? *seen.painted : *seen.mapped) + std::chrono::milliseconds(idleMs);
        sleepUntil(idle);
        sample.cpuToIdleMs = cpuMs(pid);
        if (withMemory) {
            sleepUntil(*seen.mapped + std::chrono::milliseconds(options.settleMs));
            sample.rssMiB = procKiB(pid, "status", "VmRSS") / 1024;
            sample.pssMiB = procKiB(pid, "smaps_rollup", "Pss") / 1024;
            sample.cpuMs = cpuMs(pid);
            if (sample.rssMiB > 0)
                result = sample;
        } else {
            result = sample;
        }
    }
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    if (!result)
        std::fprintf(stderr, "startup_bench: %s showed no window (status %d)\n", program.name.c_str(), status);
    return result;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double quantile(std::vector<double> values, double q)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const double at = q * static_cast<double>(values.size() - 1);
    const auto low = static_cast<std::size_t>(at);
    const std::size_t high = std::min(low + 1, values.size() - 1);
    return values[low] + (values[high] - values[low]) * (at - static_cast<double>(low));
}

[[noreturn]] void usage()
{
    std::fprintf(stderr, "usage: startup_bench [--pairs N] [--time-pairs N] [--warmup N] [--settle-ms MS] [--csv FILE] "
                         "[--verbose] PROGRAM FLOOR\n");
    std::exit(2);
}

} // namespace

int main(int argc, char* argv[])
{
    Options options;
    std::vector<std::string> paths;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool valued = i + 1 < argc;
        if (arg == "--pairs" && valued)
            options.pairs = std::atoi(argv[++i]);
        else if (arg == "--time-pairs" && valued)
            options.timePairs = std::atoi(argv[++i]);
        else if (arg == "--warmup" && valued)
            options.warmup = std::atoi(argv[++i]);
        else if (arg == "--settle-ms" && valued)
            options.settleMs = std::atoi(argv[++i]);
        else if (arg == "--csv" && valued)
            options.csvPath = argv[++i];
        else if (arg == "--verbose")
            options.verbose = true;
        else if (!arg.empty() && arg[0] == '-')
            usage();
        else
            paths.push_back(arg);
    }
    if (paths.size() != 2 || options.pairs < 1 || options.timePairs < 0)
        usage();
    const Program programs[2] = {
        {paths[0], std::filesystem::path(paths[0]).filename().string()},
        {paths[1], std::filesystem::path(paths[1]).filename().string()},
    };

    XWatch x;
    std::FILE* csv = options.csvPath.empty() ? nullptr : std::fopen(options.csvPath.c_str(), "w");
    if (csv)
        std::fprintf(csv, "pair,program,map_ms,paint_ms,cpu_to_frame_ms,cpu_to_idle_ms,rss_mib,pss_mib,cpu_ms\n");

    // Pairs with memory and time-only pairs are spread evenly through the
    // run, so that both meet the same spells of load.
    const int total = options.pairs + options.timePairs;
    const bool progress = isatty(STDERR_FILENO);
    std::vector<Sample> timed[2];
    std::vector<Sample> measured[2];
    int failures = 0;
    int memoryPairsDone = 0;
    for (int pair = -options.warmup; pair < total; ++pair) {
        const bool withMemory = pair >= 0
            && static_cast<long>(memoryPairsDone) * total < static_cast<long>(pair + 1) * options.pairs;
        // Alternating order, so that neither program always runs on a
        // machine just warmed or just disturbed by the other.
        const int first = (pair + options.warmup) % 2;
        std::optional<Sample> got[2];
        for (int turn = 0; turn < 2; ++turn) {
            const int which = (first + turn) % 2;
            got[which] = launch(programs[which], x, options, withMemory);
        }
        if (pair < 0)
            continue;
        if (withMemory)
            ++memoryPairsDone;
        if (!got[0] || !got[1]) {
            ++failures;
            continue;
        }
        for (int which = 0; which < 2; ++which) {
            timed[which].push_back(*got[which]);
            if (withMemory)
                measured[which].push_back(*got[which]);
            if (csv) {
                const Sample& s = *got[which];
                std::fprintf(csv, "%d,%s,%.2f,%.2f,%.1f,%.1f", pair, programs[which].name.c_str(), s.mapMs, s.paintMs,
                             s.cpuToFrameMs, s.cpuToIdleMs);
                if (withMemory)
                    std::fprintf(csv, ",%.2f,%.2f,%.1f\n", s.rssMiB, s.pssMiB, s.cpuMs);
                else
                    std::fprintf(csv, ",,,\n");
            }
        }
        if (progress)
            std::fprintf(stderr, "\rpair %d/%d", pair + 1, total);
    }
    if (progress)
        std::fprintf(stderr, "\n");
    if (csv)
        std::fclose(csv);
    if (measured[0].empty() || timed[0].empty()) {
        std::fprintf(stderr, "startup_bench: no complete pair\n");
        return 1;
    }

    struct Measure {
        const char* title;
        double Sample::*field;
        const char* unit;
        const std::vector<Sample>* samples;
    };
    const Measure measures[] = {
        {"window mapped", &Sample::mapMs, "ms", timed},
        {"first frame drawn", &Sample::paintMs, "ms", timed},
        {"CPU time to first frame", &Sample::cpuToFrameMs, "ms", timed},
        {"CPU time, start to idle", &Sample::cpuToIdleMs, "ms", timed},
        {"resident memory (RSS)", &Sample::rssMiB, "MiB", measured},
        {"proportional memory (PSS)", &Sample::pssMiB, "MiB", measured},
        {"CPU time to map + 1 s", &Sample::cpuMs, "ms", measured},
    };
    std::printf("%zu interleaved pairs timed, %zu of them also measured a second after the map "
                "(%d failed, %d warm-up pairs dropped); fresh settings and data folder each launch\n",
                timed[0].size(), measured[0].size(), failures, options.warmup);
    std::printf("%-27s %12s %14s %11s %17s %5s\n", "median", programs[0].name.c_str(), programs[1].name.c_str(),
                "pair ratio", "ratio IQR", "n");
    for (const Measure& measure : measures) {
        std::vector<double> values[2];
        std::vector<double> ratios;
        for (std::size_t i = 0; i < measure.samples[0].size(); ++i) {
            const double a = measure.samples[0][i].*measure.field;
            const double b = measure.samples[1][i].*measure.field;
            values[0].push_back(a);
            values[1].push_back(b);
            if (a > 0 && b > 0)
                ratios.push_back(a / b);
        }
        char left[32];
        char right[32];
        std::snprintf(left, sizeof left, "%.1f %s", median(values[0]), measure.unit);
        std::snprintf(right, sizeof right, "%.1f %s", median(values[1]), measure.unit);
        std::printf("%-27s %12s %14s %11.3f %8.3f - %-6.3f %5zu\n", measure.title, left, right, median(ratios),
                    quantile(ratios, 0.25), quantile(ratios, 0.75), ratios.size());
    }
    std::printf("(pair ratio: median over pairs of %s/%s)\n", programs[0].name.c_str(), programs[1].name.c_str());
    return 0;
}
