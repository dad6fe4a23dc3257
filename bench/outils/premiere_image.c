/* Starts a program and prints the milliseconds until its first painted window: mapped, and its
 * pixels (five rows across it) no longer all one colour. Polls the X server itself every 2 ms,
 * so that the figure is not the cost of the tools that would otherwise look. Then leaves the
 * program running and prints its pid on a second line.
 *
 *   premiere_image PROGRAMME [ARGUMENTS...]
 */
#define _DEFAULT_SOURCE
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/types.h>
#include <time.h>
#include <unistd.h>

static double Maintenant(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

static long PidFenetre(Display* d, Window w, Atom pid) {
    Atom type;
    int format;
    unsigned long n, reste;
    unsigned char* donnees = NULL;
    long valeur = -1;
    if (XGetWindowProperty(d, w, pid, 0, 1, False, XA_CARDINAL, &type, &format, &n, &reste, &donnees) == Success &&
        donnees && n == 1 && format == 32)
        valeur = (long)*(unsigned long*)donnees;
    if (donnees) XFree(donnees);
    return valeur;
}

/* True when a viewable window of the process shows more than one colour. Five rows across it are
 * read rather than the whole window: fetching every pixel every 2 ms would keep the X server busy
 * copying, and slow down the very program being timed. */
static int Peinte(Display* d, Window w, Atom pid, pid_t enfant) {
    XWindowAttributes a;
    if (PidFenetre(d, w, pid) == enfant && XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable && a.width > 8 &&
        a.height > 8) {
        int differente = 0, premier_lu = 0;
        unsigned long premier = 0;
        for (int r = 1; r <= 5 && !differente; ++r) {
            XImage* image = XGetImage(d, w, 0, a.height * r / 6, (unsigned)a.width, 1, AllPlanes, ZPixmap);
            if (!image) continue;
            for (int x = 0; x < a.width && !differente; x += 3) {
                const unsigned long p = XGetPixel(image, x, 0);
                if (!premier_lu) {
                    premier = p;
                    premier_lu = 1;
                }
                differente = p != premier;
            }
            XDestroyImage(image);
        }
        if (differente) return 1;
    }
    Window racine, parent, *enfants = NULL;
    unsigned int n = 0;
    int trouve = 0;
    if (XQueryTree(d, w, &racine, &parent, &enfants, &n))
        for (unsigned int i = 0; i < n && !trouve; ++i) trouve = Peinte(d, enfants[i], pid, enfant);
    if (enfants) XFree(enfants);
    return trouve;
}

static int Ignore(Display* d, XErrorEvent* e) {
    (void)d;
    (void)e;
    return 0; /* a window that vanished between two requests */
}

int main(int argc, char** argv) {
    if (argc < 2) {
        fprintf(stderr, "usage : premiere_image PROGRAMME [ARGUMENTS...]\n");
        return 2;
    }
    Display* d = XOpenDisplay(NULL);
    if (!d) {
        fprintf(stderr, "pas de serveur X\n");
        return 1;
    }
    XSetErrorHandler(Ignore);
    const Atom pid = XInternAtom(d, "_NET_WM_PID", False);
    const double debut = Maintenant();
    const pid_t enfant = fork();
    if (enfant == 0) {
        /* Its output must not hold the pipe of whoever reads the figures. */
        if (!freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "w", stderr)) _exit(127);
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    for (int i = 0; i < 10000; ++i) {
        if (Peinte(d, DefaultRootWindow(d), pid, enfant)) {
            printf("%.0f\n%d\n", Maintenant() - debut, (int)enfant);
            return 0;
        }
        usleep(2000);
    }
    kill(enfant, SIGTERM);
    return 1;
}
