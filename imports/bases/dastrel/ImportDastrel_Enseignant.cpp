// The rules of what a teacher keeps for himself: his families of stock comments, the comments
// in them and his simulations. Each is found under its translated teacher; a simulation is
// created only for the owner of the teacher-edition base. The teacher's deletions find the served
// teacher by his name and first name.
#include "core/base/Format.h"
#include "imports/bases/dastrel/ImportDastrelTable.h"
#include "imports/bases/dastrel/ResultatImportDastrel.h"
#include "school/services/assessment/ServiceAppreciationGenerique.interface.h"
#include "school/services/assessment/ServiceFamilleGenerique.interface.h"
#include "school/services/assessment/ServiceSimulation.interface.h"
#include "school/tables/assessment/TableDor_AppreciationGenerique.h"
#include "school/tables/assessment/TableDor_FamilleGenerique.h"
#include "school/tables/assessment/TableDor_Simulation.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "tables/TableDor.h"

namespace qv {

namespace {

// The served teacher of the teacher-edition teacher's name and first name (0 when none).
Cardinal ProfesseurParNom(TImportDastrelTable& I, TXiClientServeur_* ASource, const void* AArticle) {
  bool LExiste = false;
  const TXiClientServeur_* LProfsSource = ASource->TableReferencee(u"NumeroProfesseur", AArticle, LExiste);
  const auto* LProfs = I.GetBase()->ChercherTable<TXiProfesseur>();
  // The field is read by its name and not through a record type, because this function serves the
  // deletions of three tables with different records. Each of these tables must have a
  // NumeroProfesseur field holding a Cardinal.
  const Cardinal LNumero = *static_cast<const Cardinal*>(ASource->GetInfosChamps()->GetInfoChamp(u"NumeroProfesseur")->Valeur(AArticle));
  TypeProfesseur P{};
  // The teacher-edition number is used only to read the name from the source table. A missing
  // table or an unreadable record ends the search with 0.
  if (!LProfsSource || !LProfs || !LProfsSource->LireArticle(LNumero, &P)) return 0;
  for (Cardinal N : LProfs->ListeNumeros()) {
    const TypeProfesseur S = LProfs->Lire(N);
    // Name and first name must both agree, ignoring case and accents. If two served teachers share
    // them, the first in the list is returned.
    if (!ChainesDifferentesSansCasseNiAccents(S.Nom, P.Nom) && !ChainesDifferentesSansCasseNiAccents(S.Prenom, P.Prenom)) return N;
  }
  return 0;
}

// Gives the three deletions below one way to report an article they did not find: a returned
// result, not an exception.
TRef<IResultat> NonTrouve(const String& AMessage) { return TRef<IResultat>(Construire<TVltResultatImportDastrel>(true, AMessage)); }

// Finds the served family by content, since the teacher-edition number of the deleted article is
// no use in the served base. Kind, teacher and label must all agree.
TRef<IResultat> SupprimerFamille(TImportDastrelTable& I, TXiClientServeur_* ASource, const void* AArticle) {
  const TypeFamilleGenerique& F = EnregistrementDastrel<TypeFamilleGenerique>(AArticle);
  const Cardinal LProf = ProfesseurParNom(I, ASource, AArticle);
  // The unchecked cast relies on this function being installed only on the rule of
  // TXiFamilleGenerique.
  auto* LFamilles = static_cast<TXiFamilleGenerique*>(I.GetXiObjDest());
  for (Cardinal N : LFamilles->ListeNumeros()) {
    const TypeFamilleGenerique A = LFamilles->Lire(N);
    if (A.Genre == F.Genre && A.NumeroProfesseur == LProf && !ChainesDifferentesSansCasseNiAccents(A.Libelle, F.Libelle)) {
      // The function returns right after the deletion, so at most one family is removed and the
      // loop does not go on over a table that has just changed.
      GetServiceFamilleGenerique(I.GetListeProxies())->Supprimer(N);
      return {};
    }
  }
  // The teacher number shown is the served one, 0 when he was not found, which helps to tell an
  // unknown teacher from an unknown family.
  return NonTrouve(Format(u"Article à supprimer non trouvé. Table %s, article [Genre = %d, Libelle = %s, NumeroProfesseur = %d]",
                          {I.GetXiClassName(), static_cast<Integer>(F.Genre), F.Libelle, LProf}));
}

TRef<IResultat> SupprimerAppreciation(TImportDastrelTable& I, TXiClientServeur_* ASource, const void* AArticle) {
  const TypeAppreciationGenerique& G = EnregistrementDastrel<TypeAppreciationGenerique>(AArticle);
  // The family: its counterpart as the comparators find it.
  Cardinal LFamille = 0;
  // Without comparators, or without one for the families, LFamille stays 0.
  if (TComparateurBasesImportDastrel* C = I.Comparateurs())
    if (TComparateurTableXiImportDastrel* LComp = C->GetComparateur(TXiFamilleGenerique::Classe())) {
      TRef<IErreur> LErreur;
      // Takes the teacher-edition number and gives back the served one in LFamille. The search
      // below relies on that number alone.
      LComp->RechercheDepuisNumero(G.NumeroFamilleGenerique, LFamille, LErreur);
    }
  const Cardinal LProf = ProfesseurParNom(I, ASource, AArticle);
  auto* LAppreciations = static_cast<TXiAppreciationGenerique*>(I.GetXiObjDest());
  for (Cardinal N : LAppreciations->ListeNumeros()) {
    const TypeAppreciationGenerique A = LAppreciations->Lire(N);
    // The family takes part in the match, so the same text kept in two families of one teacher is
    // removed only from the family concerned.
    if (A.NumeroFamilleGenerique == LFamille && A.NumeroProfesseur == LProf && !ChainesDifferentesSansCasseNiAccents(A.Libelle, G.Libelle)) {
      GetServiceAppreciationGenerique(I.GetListeProxies())->Supprimer(N, false);
      return {};
    }
  }
  return NonTrouve(Format(u"Article à supprimer non trouvé. Table %s, article [NumeroFamilleGenerique = %d, NumeroProfesseur = %d, Libelle = %s]",
                          {I.GetXiClassName(), LFamille, LProf, G.Libelle}));
}

TRef<IResultat> SupprimerSimulation(TImportDastrelTable& I, TXiClientServeur_* ASource, const void* AArticle) {
  const TypeSimulation& S = EnregistrementDastrel<TypeSimulation>(AArticle);
  // Must be known before the test that follows. The separate test for 0 there matters: if the
  // owner's number were 0 too, an unknown teacher would pass for the owner. Another teacher's
  // simulation gives an empty result and not a "not found" message.
  const Cardinal LProf = ProfesseurParNom(I, ASource, AArticle);
  // Only the owner's own simulations.
  if (LProf == 0 || LProf != I.Contexte().FNumeroProprietaire) return {};
  auto* LSimulations = static_cast<TXiSimulation*>(I.GetXiObjDest());
  for (Cardinal N : LSimulations->ListeNumeros()) {
    const TypeSimulation A = LSimulations->Lire(N);
    if (A.NumeroProfesseur == LProf && !ChainesDifferentesSansCasseNiAccents(A.Libelle, S.Libelle)) {
      GetServiceSimulation(I.GetListeProxies())->Supprimer(N);
      return {};
    }
  }
  return NonTrouve(Format(u"Article à supprimer non trouvé. Table %s, article [Libelle = %s, NumeroProfesseur = %d]",
                          {I.GetXiClassName(), S.Libelle, LProf}));
}

// Sets what the three teacher rules share. The caller still has to fill in FCreer, FPaire and
// FSupprimer.
TRegleImportDastrel RegleEnseignant(const TClasse& ATable, std::vector<String> AChampsCle, std::vector<TReferenceImportDastrel> AReferences) {
  TRegleImportDastrel R;
  R.FTable = &ATable;
  R.FChampsCle = std::move(AChampsCle);
  R.FReferences = std::move(AReferences);
  R.FEResultatPasse = true;
  return R;
}

}  // namespace

// Builds the three rules. The comments come before the families they refer to, so the list is not
// in dependency order.
std::vector<TRegleImportDastrel> ReglesImportDastrelEnseignant() {
  std::vector<TRegleImportDastrel> R;
  {
    TRegleImportDastrel L = RegleEnseignant(TXiAppreciationGenerique::Classe(), {u"NumeroFamilleGenerique", u"NumeroProfesseur", u"Libelle"},
                                            {{u"NumeroFamilleGenerique", &TXiFamilleGenerique::Classe()},
                                             {u"NumeroProfesseur", &TXiProfesseur::Classe()}});
    L.FCreer = [](TImportDastrelTable& I, const void* A) {
      const TypeAppreciationGenerique& G = EnregistrementDastrel<TypeAppreciationGenerique>(A);
      Cardinal N = 0;
      // The family and teacher numbers go to the service as they stand in the record, so both must
      // be declared as references above. The label stands between them.
      GetServiceAppreciationGenerique(I.GetListeProxies())->Creer(G.NumeroFamilleGenerique, G.Libelle, G.NumeroProfesseur, N);
      return N;
    };
    // Differs from the rule of the families, which uses pidToujours.
    L.FPaire = pidSiPasErreur;
    L.FSupprimer = &SupprimerAppreciation;
    R.push_back(std::move(L));
  }
  {
    // The kind is part of the key, so one teacher may have two families with the same label but
    // different kinds.
    TRegleImportDastrel L = RegleEnseignant(TXiFamilleGenerique::Classe(), {u"Genre", u"Libelle", u"NumeroProfesseur"},
                                            {{u"NumeroProfesseur", &TXiProfesseur::Classe()}});
    L.FCreer = [](TImportDastrelTable& I, const void* A) {
      const TypeFamilleGenerique& F = EnregistrementDastrel<TypeFamilleGenerique>(A);
      Cardinal N = 0;
      GetServiceFamilleGenerique(I.GetListeProxies())->Creer(F.Genre, F.Libelle, F.NumeroProfesseur, N);
      return N;
    };
    L.FPaire = pidToujours;
    L.FSupprimer = &SupprimerFamille;
    R.push_back(std::move(L));
  }
  {
    TRegleImportDastrel L = RegleEnseignant(TXiSimulation::Classe(), {u"NumeroProfesseur", u"Libelle"},
                                            {{u"NumeroProfesseur", &TXiProfesseur::Classe()}});
    // Another teacher's simulation is never created.
    L.FCreer = [](TImportDastrelTable& I, const void* A) {
      const TypeSimulation& S = EnregistrementDastrel<TypeSimulation>(A);
      // Compares served numbers, as NumeroProfesseur is a reference of this rule. With owner 12, a
      // simulation of teacher 12 is created, while one of teacher 15 or of teacher 0 returns 0
      // without calling the service. The test for 0 also covers an owner number of 0. The return
      // is typed so that both returns of the lambda agree.
      if (S.NumeroProfesseur == 0 || S.NumeroProfesseur != I.Contexte().FNumeroProprietaire) return Cardinal{0};
      Cardinal N = 0;
      GetServiceSimulation(I.GetListeProxies())->Creer(S.NumeroProfesseur, S.Libelle, N);
      return N;
    };
    L.FPaire = pidSiPasErreur;
    // Applies the same owner condition as the creation above; change the two together.
    L.FSupprimer = &SupprimerSimulation;
    R.push_back(std::move(L));
  }
  return R;
}

}  // namespace qv
