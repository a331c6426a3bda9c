#include "store/NetXiMonoFichier.h"

#include <cstring>

namespace qv {

QV_DEFINIR_CLASSE(TNetXiMonoFichier, TNetXiTrans)

void TNetXiMonoFichier::LireEntete(IFormatter* AFormatter, TRef<IErreur>& AErreur) {
  AErreur.Vider();
  Byte Octets[8] = {};
  bool Lu = false;
  try {
    Lu = AFormatter->LireTampon(Octets, 8) == 8;
  } catch (const std::exception&) {
    Lu = false;
  }
  if (!Lu) throw EExceptionLectureStream(Texte(SErreurLectureEntete, {GetNom()}));
  Cardinal Compteur = 0;
  Cardinal Nombre = 0;
  for (int I = 3; I >= 0; --I) {
    Compteur = (Compteur << 8) | Octets[I];
    Nombre = (Nombre << 8) | Octets[4 + I];
  }
  if (GetTable()) GetTable()->SetCompteurIdent(Compteur);
  // Bounded by the stream: each article read consumes at least its canary.
  SetNombreArticlesLus(Nombre > 0x7FFFFFFFu ? 0x7FFFFFFF : static_cast<Integer>(Nombre));
}

void TNetXiMonoFichier::EcrireEntete(IFormatter* AFormatter, TRef<IErreur>& AErreur) {
  AErreur.Vider();
  const Cardinal Compteur = GetTable() ? GetTable()->CompteurIdent() : 0;
  const auto Nombre = static_cast<Cardinal>(NombreArticlesLus());
  Byte Octets[8];
  for (int I = 0; I < 4; ++I) {
    Octets[I] = static_cast<Byte>(Compteur >> (8 * I));
    Octets[4 + I] = static_cast<Byte>(Nombre >> (8 * I));
  }
  bool Ecrit = false;
  try {
    Ecrit = AFormatter->EcrireTampon(Octets, 8) == 8;
  } catch (const std::exception&) {
    Ecrit = false;
  }
  if (!Ecrit) throw EExceptionEcritureFichier(Texte(SErreurEcritureEntete, {GetNom()}));
}

}  // namespace qv
