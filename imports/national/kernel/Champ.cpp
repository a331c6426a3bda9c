/*
 * Holds the field code that needs the table or the referential, and the process-wide registry from
 * upper-cased type name to field factory. A reference field enters the referential under its
 * target class when built and leaves it when destroyed.
 */
#include "imports/national/kernel/Champ.h"

#include <map>
#include <mutex>

#include "core/base/Collation.h"
#include "imports/national/kernel/Referentiel.h"
#include "imports/national/kernel/Table.h"

namespace qv {

// The number is the count of fields the table already has, so a field is built before it is added:
// with two present, the new one gets 2.
TCustomChamp::TCustomChamp(const String& ANom, TGestionnaireIndicesExternes* AGestionnaire, TCustomTable* ATable)
    : FNom(ANom),
      FTable(ATable),
      FNumero(ATable ? ATable->NombreChamps() : 0),
      FGestionnaireIndices(AGestionnaire),
      FSansEvenement(ATable && ATable->EstTableDeTransitoires()) {}

void TCustomChamp::SupprimerValeur(Integer APosition) {
  FValeurs->SupprimerIndice(APosition);
  Modifie();
}

void TCustomChamp::SaveToXMLNode(TNoeudXml& AXMLNode, TypeGenreContenuExportXML /*AGenre*/, TNoeudXml& ANoeud) {
  ANoeud = AXMLNode.AjouterElement(u"champ");
  ANoeud.DefinirAttribut(u"nom", FNom);
}

void TChampReference::Declarer() { TReferentiel::DeclarerReferencant(this, FClasseCible); }
TChampReference::~TChampReference() { TReferentiel::EnleverReferencant(this, FClasseCible); }

Boolean TChampReference::ReferenceValide(const TypeReferenceArticle& AReference) const {
  if (FReferenceNulleAutorisee) return true;
  if (!AReference.TableArticle) return false;
  if (FRegleSuppression != RSR_ValeurParDefaut) return true;
  // Null is refused here, so a target class that keeps TArticle's ArticleParDefaut, which answers
  // null, makes every reference invalid under this rule.
  return !EstReferenceNulle(FClasseCible->ArticleParDefaut(AReference.TableArticle));
}

namespace {

struct TRegistreChamps {
  std::mutex FVerrou;
  std::map<String, TCreerChamp> FClasses;  // by upper-cased type name
};

TRegistreChamps& Registre() {
  static TRegistreChamps LRegistre;
  return LRegistre;
}

}  // namespace

void DeclarerClasseChamp(const String& ANomType, TCreerChamp ACreer) {
  TRegistreChamps& R = Registre();
  std::lock_guard<std::mutex> Verrou(R.FVerrou);
  R.FClasses.emplace(MajusculesFr(ANomType), std::move(ACreer));
}

TCreerChamp ClasseChampDuType(const String& ANomType) {
  TRegistreChamps& R = Registre();
  std::lock_guard<std::mutex> Verrou(R.FVerrou);
  const auto Classe = R.FClasses.find(MajusculesFr(ANomType));
  // The factory is returned by copy, so the caller runs it after the lock is released.
  return Classe == R.FClasses.end() ? TCreerChamp() : Classe->second;
}

}  // namespace qv
