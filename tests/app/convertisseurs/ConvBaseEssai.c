/* A base converter library for the compaction tests: it takes the bases of version 9 (any
   option), and converts a content by putting "CONVERTI:" before it; a content beginning with
   "ECHEC" fails. Built without VersionEstGeree when QV_SANS_VERSION is defined. */
#include <stdbool.h>
#include <stdlib.h>
#include <string.h>

#ifndef QV_SANS_VERSION
bool VersionEstGeree(unsigned char AOption, unsigned char AV1, unsigned char AV2, unsigned char AV3,
                     unsigned char AV4) {
  (void)AOption;
  (void)AV2;
  (void)AV3;
  (void)AV4;
  return AV1 == 9;
}
#endif

bool Convertir(const void* AData, long long ASize, void** AResultat, int* ATailleResultat) {
  static const char Prefixe[] = "CONVERTI:";
  const size_t Longueur = sizeof(Prefixe) - 1;
  *AResultat = NULL;
  *ATailleResultat = 0;
  if (ASize >= 5 && memcmp(AData, "ECHEC", 5) == 0) return false;
  char* Resultat = malloc(Longueur + (size_t)ASize);
  if (!Resultat) return false;
  memcpy(Resultat, Prefixe, Longueur);
  memcpy(Resultat + Longueur, AData, (size_t)ASize);
  *AResultat = Resultat;
  *ATailleResultat = (int)(Longueur + (size_t)ASize);
  return true;
}

void LibererMemoire(void* AResultat) { free(AResultat); }
