/*
 * Keeps lines in one array and edits, saves and measures them. The text conversions split and join
 * on CR LF, whereas the position methods treat the lines as one continuous run of characters in
 * which breaks count for nothing. Indexed access checks its range and raises, but the position
 * methods clamp or answer 0 for many positions outside the text. Saving to disk builds the bytes
 * first and then writes them in a single call.
 */
#include "core/systeme/QVStringList.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "core/base/Exception.h"
#include "core/base/Flux.h"
#include "core/systeme/QVFile.h"
#include "core/base/ResourceString.h"
#include "core/base/Unicode.h"

namespace qv {

QV_RESOURCESTRING(SIndexListeHorsLimites, u"Index de liste hors limites (%d)")

const String& TQVStringList::Strings(Integer AIndex) const {
  if (AIndex < 0 || AIndex >= Count()) throw EListError(Texte(SIndexListeHorsLimites, {AIndex}));
  return FLignes[static_cast<size_t>(AIndex)];
}

void TQVStringList::SetStrings(Integer AIndex, String ALigne) {
  if (AIndex < 0 || AIndex >= Count()) throw EListError(Texte(SIndexListeHorsLimites, {AIndex}));
  FLignes[static_cast<size_t>(AIndex)] = std::move(ALigne);
}

void TQVStringList::Insert(Integer AIndex, String ALigne) {
  if (AIndex < 0 || AIndex > Count()) throw EListError(Texte(SIndexListeHorsLimites, {AIndex}));
  FLignes.insert(FLignes.begin() + AIndex, std::move(ALigne));
}

void TQVStringList::Delete(Integer AIndex) {
  if (AIndex < 0 || AIndex >= Count()) throw EListError(Texte(SIndexListeHorsLimites, {AIndex}));
  FLignes.erase(FLignes.begin() + AIndex);
}

void TQVStringList::SaveToFile(const String& AFichier) const {
  // The file is opened once all the bytes are ready, so an exception while they are being built
  // does not touch it. An empty list gives a file holding the byte-order mark alone.
  std::string Octets = "\xEF\xBB\xBF";
  for (const String& Ligne : FLignes) {
    Octets += StringVersUtf8(Ligne);
    Octets += "\r\n";
  }
  TFileStream Fichier(AFichier, fmCreate);
  Fichier.WriteBuffer(Octets.data(), static_cast<Int64>(Octets.size()));
}

bool TQVStringList::SauverEnFichierUTF8(const String& AFichier) const {
  if (TFile::Exists(AFichier)) {
    bool Supprime = false;
    for (int Essai = 0; Essai < 50 && !Supprime; ++Essai) {
      // The first attempt is immediate; at worst the calling thread is held for 49 pauses, about
      // 4.9 seconds.
      if (Essai > 0) std::this_thread::sleep_for(std::chrono::milliseconds(100));
      // A failed deletion still counts as success when the file has gone meanwhile, for example
      // removed by another process.
      Supprime = TFile::Delete(AFichier) || !TFile::Exists(AFichier);
    }
    if (!Supprime) return false;
  }
  SaveToFile(AFichier);
  return true;
}

void TQVStringList::LoadFromString(const String& AString) {
  FLignes.clear();
  size_t Debut = 0;
  for (;;) {
    const size_t Fin = AString.find(u"\r\n", Debut);
    // What follows the last CR LF is added after the loop, even when empty. Loading a text and
    // saving it gives the same text back, but a list of no lines, once saved, reloads as one empty
    // line.
    if (Fin == String::npos) break;
    FLignes.push_back(AString.substr(Debut, Fin - Debut));
    Debut = Fin + 2;
  }
  FLignes.push_back(AString.substr(Debut));
}

String TQVStringList::SaveToString() const {
  String R;
  for (size_t I = 0; I < FLignes.size(); ++I) {
    if (I > 0) R += u"\r\n";
    R += FLignes[I];
  }
  return R;
}

Integer TQVStringList::SupprimerSection(Integer ALigneDebut, Integer AColonneDebut, Integer ALigneFin,
                                        Integer AColonneFin) {
  if (ALigneDebut < 0 || ALigneDebut >= Count()) return 0;
  // Raised to 1 before the positions are compared, so that columns 0 and 1 count as the same
  // place.
  AColonneDebut = std::max(AColonneDebut, 1);
  AColonneFin = std::max(AColonneFin, 1);
  if (ALigneFin < ALigneDebut || (ALigneFin == ALigneDebut && AColonneFin <= AColonneDebut)) return 0;

  String& Premiere = FLignes[static_cast<size_t>(ALigneDebut)];
  // A column beyond the line means its end, so nothing past the text is erased or counted.
  const size_t Debut = std::min<size_t>(static_cast<size_t>(AColonneDebut - 1), Premiere.size());
  if (ALigneFin == ALigneDebut) {
    const size_t Fin = std::min<size_t>(static_cast<size_t>(AColonneFin - 1), Premiere.size());
    Premiere.erase(Debut, Fin - Debut);
    return static_cast<Integer>(Fin - Debut);
  }

  Int64 Compte = 0;
  String Reste;
  // When the end line is beyond the list, no line equals ALigneFin below: the remaining lines are
  // counted whole and Reste stays empty.
  const Integer Derniere = ALigneFin >= Count() ? Count() - 1 : ALigneFin;
  // Goes backward so that erasing a line does not shift those still to be visited.
  for (Integer I = Derniere; I > ALigneDebut; --I) {
    const String& Ligne = FLignes[static_cast<size_t>(I)];
    if (I == ALigneFin) {
      const size_t Coupe = std::min<size_t>(static_cast<size_t>(AColonneFin - 1), Ligne.size());
      // Copied now, because the line it comes from is erased at the end of this pass.
      Reste = Ligne.substr(Coupe);
      Compte += static_cast<Int64>(Coupe);
    } else {
      Compte += static_cast<Int64>(Ligne.size());
    }
    FLignes.erase(FLignes.begin() + I);
  }
  String& Debutee = FLignes[static_cast<size_t>(ALigneDebut)];
  Compte += static_cast<Int64>(Debutee.size() - Debut);
  Debutee.erase(Debut);
  // The start of the first line joins the end of the last. With "abcd", "ef", "ghij", from (0,3)
  // to (2,3), the line becomes "abij" and the count is 2 + 2 + 2 = 6.
  Debutee += Reste;
  return static_cast<Integer>(Compte);
}

Integer TQVStringList::DistanceEntrePositions(Integer ALigneDebut, Integer AColonneDebut, Integer ALigneFin,
                                              Integer AColonneFin) const {
  // Puts the positions in order so that one calculation serves both directions; the sign is
  // restored at the end.
  const bool Inverse = ALigneFin < ALigneDebut || (ALigneFin == ALigneDebut && AColonneFin < AColonneDebut);
  const Integer L1 = Inverse ? ALigneFin : ALigneDebut, C1 = Inverse ? AColonneFin : AColonneDebut;
  const Integer L2 = Inverse ? ALigneDebut : ALigneFin, C2 = Inverse ? AColonneDebut : AColonneFin;
  Int64 R;
  if (L1 == L2) {
    R = Int64(C2) - C1;
  } else {
    if (L1 < 0 || L1 >= Count()) return 0;
    // Characters from C1 to the end of its line, C1 included. With "abc" and "de", from (0,2) to
    // (1,2): 3 - 2 + 1 = 2, then 2 - 1 = 1 more, so 3.
    R = Int64(Longueur(L1)) - C1 + 1;
    // An end line beyond the list stands for the end of the text, and its column is ignored.
    if (L2 >= Count()) {
      for (Integer I = L1 + 1; I < Count(); ++I) R += Longueur(I);
    } else {
      for (Integer I = L1 + 1; I < L2; ++I) R += Longueur(I);
      R += Int64(C2) - 1;
    }
  }
  return static_cast<Integer>(Inverse ? -R : R);
}

Integer TQVStringList::DeplacerPosition(Integer& ALigne, Integer& AColonne, Integer ADelta) const {
  if (FLignes.empty() || ALigne < 0) return 0;
  if (ALigne >= Count()) {
    ALigne = Count() - 1;
    AColonne = Longueur(ALigne) + 1;
    return ADelta;
  }
  // 64 bits, so that adding a large ADelta to the column cannot overflow.
  Int64 Colonne = Int64(AColonne) + ADelta;
  Int64 Applique = ADelta;
  // Each line passed takes its length off the column. With "abc" and "de", (0,2) moved by 3 gives
  // column 5, then 5 - 3 = 2 on the next line. Empty lines are passed over.
  while (Colonne > Longueur(ALigne)) {
    if (ALigne == Count() - 1) {
      Applique -= Colonne - Longueur(ALigne);
      Colonne = Longueur(ALigne);
      break;
    }
    Colonne -= Longueur(ALigne);
    ++ALigne;
  }
  while (Colonne <= 0) {
    if (ALigne == 0) {
      // Takes back the part of the move that falls before the text: from (0,2) by -5 the column is
      // -3, so the move becomes -5 + 4 = -1.
      Applique += 1 - Colonne;
      Colonne = 1;
      break;
    }
    --ALigne;
    Colonne += Longueur(ALigne);
  }
  AColonne = static_cast<Integer>(Colonne);
  return static_cast<Integer>(Applique);
}

}  // namespace qv
