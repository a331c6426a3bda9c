#include "school/tables/parameters/ParametresDor_Dastrel.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"

#include "core/base/Exception.h"
#include "core/base/RessourcesFlux.h"
#include "tables/XiObj.h"

namespace qv {

QV_DEFINIR_CLASSE(TParametresDastrel, TParametresBase)

Cardinal TCompteurIdentBaseDOrigine::GetCompteur(const String& ANomTable) const {
  const auto Iterateur = FCompteurs.find(ANomTable);
  return Iterateur == FCompteurs.end() ? 0 : Iterateur->second;
}

TCompteurIdentBaseDOrigine::TAssociationStringCardinal& TCompteurIdentBaseDOrigine::Vider() {
  FCompteurs.clear();
  return FCompteurs;
}

void TCompteurIdentBaseDOrigine::Serialiser(IFormatterTypesSimples* AFormatter) const {
  AFormatter->EcrireInteger(static_cast<Integer>(FCompteurs.size()));
  for (const auto& [Nom, Valeur] : FCompteurs) {
    AFormatter->EcrireChaine(Nom);
    AFormatter->EcrireCardinal(Valeur);
  }
}

void TCompteurIdentBaseDOrigine::Deserialiser(IFormatterTypesSimples* AFormatter) {
  FCompteurs.clear();
  // Read entry by entry, nothing reserved from the count: a count the stream cannot hold
  // fails on the first missing entry; the counters are kept only once all are read.
  Integer Nombre = 0;
  if (AFormatter->LireInteger(Nombre) < 0 || Nombre < 0) throw EReadError(Texte(SErreurLectureFlux));
  TAssociationStringCardinal Lus;
  for (Integer I = 0; I < Nombre; ++I) {
    String Nom;
    Cardinal Valeur = 0;
    if (AFormatter->LireChaine(Nom) < 0 || AFormatter->LireCardinal(Valeur) < 0) throw EReadError(Texte(SErreurLectureFlux));
    Lus[Nom] = Valeur;
  }
  FCompteurs = std::move(Lus);
}

String TArticlesSupprimes::NomDonnee(const TXiClientServeur_& ATable) {
  if (TRef<IPersistanceXi> Persistance = const_cast<TXiClientServeur_&>(ATable).GetPersistance())
    return Persistance->NomDonnee();
  return ATable.ClasseObjet().NomClasse();
}

void TArticlesSupprimes::AjouterArticleSupprime(const TXiClientServeur_& ATableConcernee, Cardinal ANumeroArticleSupprime) {
  const String Nom = NomDonnee(ATableConcernee);
  std::unique_ptr<TXiClientServeur_>& Copie = FTables[Nom];
  if (!Copie) Copie = ATableConcernee.CreerTableCopie();
  if (!Copie) {
    FTables.erase(Nom);
    return;
  }
  // The copy keeps the article's ident (a checked creation would give it the copy's next one),
  // by which the deletion is later found and taken back.
  if (const TArticleXi_* Article = ATableConcernee.GetArticle(ANumeroArticleSupprime, gaNil))
    Copie->CreerEnMemoire(ATableConcernee.ContenuArticle(Article));
}

void TArticlesSupprimes::EnleverArticleSupprime(const String& ANomDonnee, Cardinal AIdentArticleSupprime) {
  TXiClientServeur_* Copie = GetArticles(ANomDonnee);
  if (!Copie) return;
  Copie->SupprimerEnMemoire(Copie->NumeroDeIdentExistant(AIdentArticleSupprime));
}

TXiClientServeur_* TArticlesSupprimes::GetArticles(const String& ANomDonnee) const {
  const auto Iterateur = FTables.find(ANomDonnee);
  return Iterateur == FTables.end() ? nullptr : Iterateur->second.get();
}

TXiClientServeur_* TArticlesSupprimes::GetArticles(const TXiClientServeur_& ATableConcernee) const {
  return GetArticles(NomDonnee(ATableConcernee));
}

QV_FABRIQUE_PARAMETRES_VLT(TParametresDastrel)

}  // namespace qv
