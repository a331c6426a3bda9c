/*
 * Turns a subject label into a meta-subject label by reducing it to a key and looking that key up
 * in a map. The first lookup fills the map, built-in labels first and file pairs after them; since
 * emplace never replaces an entry, a built-in label wins over a file row with the same key. A
 * failed file read is journalled and leaves the built-in labels usable.
 */
#include "school/services/teaching/DictionnaireMatieres.h"

#include <algorithm>

#include "core/base/Chaines.h"
#include "core/config/JournalEvenements.h"
#include "core/systeme/DBase.h"
#include "core/systeme/QVFile.h"
#include "core/systeme/QVPath.h"
#include "school/tables/teaching/TableDor_MetaMatiere.h"

namespace qv {

namespace {

bool CommencePar(StringView ALibelle, std::initializer_list<StringView> APrefixes) {
  return std::ranges::any_of(APrefixes, [&](StringView P) { return ALibelle.starts_with(P); });
}

bool Contient(StringView ALibelle, std::initializer_list<StringView> AParties) {
  return std::ranges::any_of(AParties, [&](StringView P) { return ALibelle.find(P) != StringView::npos; });
}

}  // namespace

String NormaliserLibelleMatiere(StringView ALibelle) {
  String Resultat(Trim(ALibelle));
  // The tests are independent ifs, not a chain, so the last match decides: "Maths LV1" first
  // becomes MATHEMATIQUES, then LV1, and "LV2 techno" ends as TECHNOLOGIE. A label that no rule
  // matches keeps its trimmed text.
  if (CommencePar(ALibelle, {u"FRANCAIS", u"Français", u"Francais", u"français", u"francais"}))
    Resultat = u"FRANCAIS";
  if (CommencePar(ALibelle, {u"MATH", u"Math", u"math"})) Resultat = u"MATHEMATIQUES";
  if (Contient(ALibelle, {u"LV1", u"lv1"})) Resultat = u"LV1";
  if (Contient(ALibelle, {u"LV2", u"lv2"})) Resultat = u"LV2";
  if (Contient(ALibelle, {u"LV3", u"lv3"})) Resultat = u"LV3";
  if (Contient(ALibelle, {u"chimie", u"CHIMIE"})) Resultat = u"PHYSIQUE-CHIMIE";
  if (Contient(ALibelle, {u"techno", u"TECHNO", u"technologie", u"TECHNOLOGIE"})) Resultat = u"TECHNOLOGIE";
  return Resultat;
}

TDictionnaireMatieres::TDictionnaireMatieres()
    : TDictionnaireMatieres(ExtractFilePath(CheminExecutable()) + u"Matieres.dbf") {}

TDictionnaireMatieres::TDictionnaireMatieres(String ACheminFichier) : FCheminFichier(std::move(ACheminFichier)) {}

String TDictionnaireMatieres::LibelleMetaMatiereParDefaut(StringView ALibelle) {
  // The built-in labels go in even when the file fails, so the map is no longer empty and the next
  // lookup does not try the file again.
  if (FDictionnaireMatieres.empty()) RemplirDictMatieres();
  const auto Trouve = FDictionnaireMatieres.find(NormaliserLibelleMatiere(ALibelle));
  return Trouve == FDictionnaireMatieres.end() ? String() : Trouve->second;
}

void TDictionnaireMatieres::AjouterMatiereDuFichier(TFichierDBase& AFichier, TDictionnaire& ADictionnaire) {
  const String Cle = AFichier.LireChaine(u"MAT");
  String Valeur = AFichier.LireChaine(u"COURT");
  // A row with an empty COURT is dropped, so it does not block a later row with the same MAT.
  if (!Valeur.empty()) ADictionnaire.emplace(Cle, std::move(Valeur));
}

void TDictionnaireMatieres::RemplirDictMatieres() {
  FDictionnaireMatieres.clear();
  for (const TMetaMatierePredefinie& P : cMetaMatieresPredefinies) FDictionnaireMatieres.emplace(P.Libelle, P.Libelle);
  if (!TFile::Exists(FCheminFichier)) return;
  // The file's pairs, in file order, the first of a key kept; taken only once the whole file
  // has been read.
  TDictionnaire DuFichier;
  String Message;
  bool Echec = false;
  try {
    TFichierDBase::ParcourirFichier(
        FCheminFichier,
        [&](TFichierDBase& F) {
          AjouterMatiereDuFichier(F, DuFichier);
          return false;
        },
        [&](const String& M) {
          Message = M;
          Echec = true;
        });
  } catch (const std::exception& E) {
    // The reader's own message, when it gave one, is kept over the exception's text.
    if (Message.empty()) Message = Utf8VersString(E.what());
    Echec = true;
  }
  if (Echec) {
    AjouterEvenementSiPublie(u"Base", u"Avertissement", u"Dictionnaire des matières : " + FCheminFichier, Message, 1);
    return;
  }
  for (auto& [Cle, Valeur] : DuFichier) FDictionnaireMatieres.emplace(Cle, std::move(Valeur));
}

}  // namespace qv
