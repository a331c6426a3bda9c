/* Every fdatasync and fsync of a program, passed on to the system, then noted as one line (the
 * path of the file it forced, read from /proc/self/fd) at the end of the file that
 * QV_FICHIER_SYNCHRONISATIONS names (nothing noted without it). The program's tests load it into
 * the built server with LD_PRELOAD and count, from outside, when the served base's file reached
 * the disk. Built without the sanitizers: it is loaded before them. */
#define _GNU_SOURCE
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/syscall.h>
#include <unistd.h>

static void Noter(int AFichier) {
  const char* Journal = getenv("QV_FICHIER_SYNCHRONISATIONS");
  if (!Journal || !*Journal) return;
  char Lien[64];
  char Ligne[4097];
  snprintf(Lien, sizeof Lien, "/proc/self/fd/%d", AFichier);
  ssize_t Longueur = readlink(Lien, Ligne, sizeof Ligne - 1);
  if (Longueur < 0) Longueur = 0;
  Ligne[Longueur++] = '\n';
  /* One write of the whole line on a file opened for appending: lines of two threads never mix. */
  const int Sortie = open(Journal, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
  if (Sortie < 0) return;
  if (write(Sortie, Ligne, (size_t)Longueur) < 0) {
  }
  close(Sortie);
}

static int Forcer(long AAppel, int AFichier) {
  const int Resultat = (int)syscall(AAppel, AFichier);
  const int Erreur = errno;
  Noter(AFichier);
  errno = Erreur;
  return Resultat;
}

int fdatasync(int AFichier) { return Forcer(SYS_fdatasync, AFichier); }
int fsync(int AFichier) { return Forcer(SYS_fsync, AFichier); }
