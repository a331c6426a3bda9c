/*
 * Supplies the steps around the product's table walks: before a table, school-side counters are
 * reset through IServicesStsWebVLT and lookup maps are filled; after it, a correspondence screen
 * may cancel the run. The division and service tables read another staging table once and keep
 * references to its articles, so that each article can find its teachers without a new search.
 * Those maps hold good only once AvantTransfert has run, because both lookups answer from them
 * alone.
 */
#include "imports/national/stsweb/TableDbXMLStsWebVLT.h"

#include "imports/national/stsweb/ArticleDbStsWebSTSEDTEnseignant.h"
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTProfesseurPrincipal.h"
#include "imports/national/stsweb/BaseDbXMLStsWebVLT.h"

namespace qv {

QV_DEFINIR_CLASSE(TTableDbXMLStsWebCiviliteVLT, TTableDbXMLStsWeb)
QV_DEFINIR_CLASSE(TTableDbXMLStsWebMatiereVLT, TTableDbXMLStsWeb)
QV_DEFINIR_CLASSE(TTableDbXMLStsWebMEFVLT, TTableDbXMLStsWeb)
QV_DEFINIR_CLASSE(TTableDbXMLStsWebProgrammeVLT, TTableDbXMLStsWeb)
QV_DEFINIR_CLASSE(TTableDbXMLStsWebMEFAppartenanceVLT, TTableDbXMLStsWeb)
QV_DEFINIR_CLASSE(TTableDbXMLStsWebIndividuVLT, TTableDbXMLStsWeb)
QV_DEFINIR_CLASSE(TTableDbXMLStsWebProfesseurPrincipalVLT, TTableDbXMLStsWeb)
QV_DEFINIR_CLASSE(TTableDbXMLStsWebDivisionVLT, TTableDbXMLStsWeb)
QV_DEFINIR_CLASSE(TTableDbXMLStsWebGroupeVLT, TTableDbXMLStsWeb)
QV_DEFINIR_CLASSE(TTableDbXMLStsWebServiceVLT, TTableDbXMLStsWeb)

namespace {

// Gives null for a null base or one of another class; the hooks that reach the school side through
// it then do nothing and report no error.
TBaseDbXMLStsWebVLT* BaseProduit(TBaseDbXML* ABase) { return dynamic_cast<TBaseDbXMLStsWebVLT*>(ABase); }

// After the table: the correspondence screen of that list; its cancel is the table's cancellation.
void CorrespondanceApresTransfert(TBaseDbXML* ABase, Integer AListe, TRef<IErreurStatut>& AErreur) {
  AErreur = nullptr;
  TBaseDbXMLStsWebVLT* Base = BaseProduit(ABase);
  // The status must be a cancellation: TTableDbXMLStsWeb::Transferer ignores any other status that
  // comes from ApresTransfert.
  if (Base && !Base->CorrespondanceValidee(AListe)) AErreur = TErreurStatut::Creer(String(), SE_Annulation);
}

// The number of a table's index of that name; 2147483647 when it has none.
Integer IndexDeNom(TTable& ATable, const String& ANom) {
  for (Integer I = 0; I < ATable.NombreIndex(); ++I)
    if (TIndex* Index = ATable.GetIndex(I); Index && Index->Nom() == ANom) return I;
  return KIndiceArticleNul;
}

// The articles of a table in the order of its index of that name, else of their numbers.
void ParcourirDansLOrdre(TTable& ATable, const String& AIndex, const std::function<void(TArticle&)>& ATraiter) {
  Integer Index = IndexDeNom(ATable, AIndex);
  // Without the named index the walk still covers the table, but in the order of index 0; which
  // principal teacher comes first, and the order of a service's teachers, then follow that order.
  if (Index == KIndiceArticleNul) Index = 0;
  ATable.Parcourir(Index, [&](Integer, const TypeReferenceArticle& AArticle) {
    if (TArticle* A = ATable.GetArticleObjet(AArticle.IndiceArticle)) ATraiter(*A);
    // False keeps the walk going, so ATraiter cannot stop it early; entries without an object are
    // passed over.
    return false;
  });
}

}  // namespace

void TTableDbXMLStsWebCiviliteVLT::AvantTransfert(TBaseDbXML* ABase, TRef<IErreurStatut>& AErreur) {
  AErreur = nullptr;
  if (TBaseDbXMLStsWebVLT* Base = BaseProduit(ABase)) Base->Services().AvantCivilites();
}

void TTableDbXMLStsWebMatiereVLT::AvantTransfert(TBaseDbXML* ABase, TRef<IErreurStatut>& AErreur) {
  AErreur = nullptr;
  if (TBaseDbXMLStsWebVLT* Base = BaseProduit(ABase)) Base->Services().AvantMatieres();
}

void TTableDbXMLStsWebMatiereVLT::ApresTransfert(TBaseDbXML* ABase, TRef<IErreurStatut>& AErreur) {
  CorrespondanceApresTransfert(ABase, cListeStsWebMatieres, AErreur);
}

void TTableDbXMLStsWebIndividuVLT::AvantTransfert(TBaseDbXML* ABase, TRef<IErreurStatut>& AErreur) {
  AErreur = nullptr;
  if (TBaseDbXMLStsWebVLT* Base = BaseProduit(ABase)) Base->Services().AvantIndividus();
}

void TTableDbXMLStsWebIndividuVLT::ApresTransfert(TBaseDbXML* ABase, TRef<IErreurStatut>& AErreur) {
  CorrespondanceApresTransfert(ABase, cListeStsWebProfesseurs, AErreur);
}

void TTableDbXMLStsWebDivisionVLT::AvantTransfert(TBaseDbXML* ABase, TRef<IErreurStatut>& AErreur) {
  AErreur = nullptr;
  TBaseDbXMLStsWebVLT* Base = BaseProduit(ABase);
  if (!Base) return;
  Base->Services().AvantDivisions();
  // Emptied before filling because emplace never replaces an entry: a reference left from an
  // earlier transfer would win over the new one.
  FProfesseursPrincipaux.clear();
  // The principal teachers are looked up by their structure's exact code, the first of each.
  if (auto* PP = dynamic_cast<TTable*>(Base->TableDeClasse(ClasseArticleDe<TArticleDbStsWebSTSEDTProfesseurPrincipal>())))
    ParcourirDansLOrdre(*PP, u"CodeIndividuStructure", [&](TArticle& A) {
      auto* P = dynamic_cast<TArticleDbStsWebSTSEDTProfesseurPrincipal*>(&A);
      if (!P) return;
      const TRef<TArticle> Individu = P->GetIndividu();
      // For two rows with code "3A", the first one walked stays and the second is ignored. A row
      // without an individual is not entered, so it does not take the code from a later row that
      // has one.
      if (Individu) FProfesseursPrincipaux.emplace(P->GetCodeStructure(), Individu->GetReference());
    });
}

void TTableDbXMLStsWebDivisionVLT::ApresTransfert(TBaseDbXML* ABase, TRef<IErreurStatut>& AErreur) {
  // From here ProfesseurPrincipal finds nobody until the next AvantTransfert. Transferer calls
  // this hook after an exception too, so the references do not outlast a broken walk.
  FProfesseursPrincipaux.clear();
  CorrespondanceApresTransfert(ABase, cListeStsWebClasses, AErreur);
}

// The map keeps references, not objects, so the article is fetched from its own table at each
// call. The code must match exactly, case and blanks included.
TArticle* TTableDbXMLStsWebDivisionVLT::ProfesseurPrincipal(const String& ACode) const {
  const auto Trouve = FProfesseursPrincipaux.find(ACode);
  if (Trouve == FProfesseursPrincipaux.end() || EstReferenceNulle(Trouve->second)) return nullptr;
  return Trouve->second.TableArticle->GetArticleObjet(Trouve->second.IndiceArticle);
}

void TTableDbXMLStsWebGroupeVLT::AvantTransfert(TBaseDbXML* ABase, TRef<IErreurStatut>& AErreur) {
  AErreur = nullptr;
  if (TBaseDbXMLStsWebVLT* Base = BaseProduit(ABase)) Base->Services().AvantGroupes();
}

void TTableDbXMLStsWebGroupeVLT::ApresTransfert(TBaseDbXML* ABase, TRef<IErreurStatut>& AErreur) {
  CorrespondanceApresTransfert(ABase, cListeStsWebGroupes, AErreur);
}

// Groups the teacher rows by their service's index: rows linked to services 5, 5 and 8 give two
// references under 5 and one under 8. This needs only the staging tables, so it asks nothing of
// the school side and accepts any base that is not null.
void TTableDbXMLStsWebServiceVLT::AvantTransfert(TBaseDbXML* ABase, TRef<IErreurStatut>& AErreur) {
  AErreur = nullptr;
  FEnseignants.clear();
  if (!ABase) return;
  if (auto* E = dynamic_cast<TTable*>(ABase->TableDeClasse(ClasseArticleDe<TArticleDbStsWebSTSEDTEnseignant>())))
    ParcourirDansLOrdre(*E, u"EnseignantParNumeroServiceEtNumeroIndividu", [&](TArticle& A) {
      auto* Enseignant = dynamic_cast<TArticleDbStsWebSTSEDTEnseignant*>(&A);
      if (!Enseignant) return;
      // A teacher row without a service belongs to no list and is left out.
      if (const TRef<TArticle> Service = Enseignant->GetService())
        FEnseignants[Service->Indice()].push_back(Enseignant->GetReference());
    });
}

// Uses find, not operator[], so that asking about a service without teachers adds no entry. The
// shared empty vector lets that case return a reference too; a reference to a filled list lasts
// only until the next AvantTransfert clears the map.
const std::vector<TypeReferenceArticle>& TTableDbXMLStsWebServiceVLT::Enseignants(Integer AIndiceService) const {
  static const std::vector<TypeReferenceArticle> Aucun;
  const auto Trouve = FEnseignants.find(AIndiceService);
  return Trouve == FEnseignants.end() ? Aucun : Trouve->second;
}

}  // namespace qv
