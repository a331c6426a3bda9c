/*
 * Carries a SCONET import into the school base, from the files handed in to a committed or
 * abandoned transaction. ImporterSconet unpacks any archives, then gives a TServicesSconetEcole to
 * ExecuterImportSconet, which drives the run through its methods. The nomenclature and teaching
 * methods share one pattern: look the record up, create it if absent, refresh its codes or labels,
 * and return its number, with 0 meaning there is none to use. Divisions and groups to be paired by
 * hand go into tables that exist only between DebuterRun and TerminerRun, and
 * AfficherCorrespondance works on those through the shared context.
 */
#include "imports/national/transferts/ServicesSconetEcole.h"

#include <filesystem>
#include <utility>

#include "admin/LecteurZip.h"
#include "core/base/Collation.h"
#include "core/base/ResourceString.h"
#include "core/systeme/QVDirectory.h"

#include "imports/MAJClassePostImport.h"
#include "imports/bases/VltTablesAuxCorrespondanceEleve.h"
#include "imports/bases/VltUtilitaireImportDonneesEleve.h"
#include "imports/timetable/AppelsServicesImportKRT.h"
#include "imports/timetable/ContexteImportKrT.h"
#include "imports/timetable/ReferencesImport.h"
#include "imports/timetable/VltCorrespondanceKrT.h"
#include "imports/timetable/tables/VltStructuresKrT.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/core/ServiceEleve.interface.h"
#include "school/services/lists/VltListesReference.h"
#include "school/services/people/ServiceEtablissement.interface.h"
#include "school/services/teaching/ServiceGroupe.interface.h"
#include "school/services/teaching/ServiceMEFGEP.interface.h"
#include "school/services/teaching/ServiceMatiereGEP.interface.h"
#include "school/services/teaching/ServiceRelationMatiereMEFGEP.interface.h"
#include "school/services/teaching/VltMatiere.h"
#include "school/services/timetable/ServiceRelationMatiereMatiereGEP.interface.h"
#include "school/tables/lists/TableDor_Departement.h"
#include "school/tables/lists/TableDor_MEFGEP.h"
#include "school/tables/lists/TableDor_Ville.h"
#include "school/tables/lists/TableDor_MotifDeSortie.h"
#include "school/tables/lists/TableDor_Provenance.h"
#include "school/tables/lists/TableDor_StatutEleve.h"
#include "school/stored/core/ConvertisseursAvantDorvan.h"
#include "school/tables/people/Requetes_Etablissement.h"
#include "school/tables/people/TableDor_Etablissement.h"
#include "school/tables/people/TableDor_EtablissementBase.h"
#include "school/tables/people/TableDor_LienParente.h"
#include "school/tables/people/TableDor_Profession.h"
#include "school/tables/people/TableDor_RegimeEleve.h"
#include "school/tables/people/TableDor_RelationProfessionSituation.h"
#include "school/tables/people/TableDor_Situation.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_MatiereGEP.h"
#include "school/tables/timetable/TableDor_RelationMatiereMEFGEP.h"
#include "school/tables/timetable/TableDor_RelationMatiereMatiereGEP.h"
#include "school/tables/teaching/TableDor_MEF.h"
#include "school/tables/teaching/TableDor_RelationClasseMEF.h"
#include "services/ServicesBase.h"

namespace qv {

namespace {

// Fetched again at each use and not kept in the object. The methods that use it test it for null
// and then leave with 0, false or no effect.
TBaseXiDor* Xi() { return BaseXiDorAppelsGardes(); }

// The current record of a school table, after a guarded creation.
template <class T>
Cardinal Courant(TBaseXiDor& AXi) {
  // Relies on the creation having left the table's cursor on the new record, so call it straight
  // after a successful creation, before anything else can move that cursor.
  TGestionCourant_* G = AXi.Table<T>()->GetGestionCourant();
  return G ? G->NumeroArticleCourant() : 0;
}

}  // namespace

TServicesSconetEcole::TServicesSconetEcole(IChoixCorrespondanceKrT* AChoix) : FChoix(AChoix) {}

// A run left open, for instance by an exception, is closed here. The destructor also has to live
// in this unit, because the header only forward-declares the classes its owning pointers delete.
TServicesSconetEcole::~TServicesSconetEcole() { TerminerRun(); }

void TServicesSconetEcole::DebuterRun() {
  // Ending any previous run first makes a repeated call start from new, empty tables instead of
  // mixing two runs.
  TerminerRun();
  FTables = std::make_unique<TTablesKrT>();
  CreerTablesKrT(*FTables);
  // The context is built on a reference to the tables, so they must be created before it and
  // outlive it.
  FContexte = std::make_unique<TContexteImportKrT>(*FTables);
  CreerTablesMAJClassePostImport();
}

void TServicesSconetEcole::TerminerRun() {
  // Users go before what they use: the students' import and the matcher first, then the context,
  // and the tables it refers to last.
  FImportDataEleves.reset();
  // Only the pointer is cleared: the matcher may belong to the caller. One made by the run is
  // deleted through FCorrespondance on the next line.
  FMatcheur = nullptr;
  FCorrespondance.reset();
  FContexte.reset();
  // FTables tells whether a run is open. The test keeps the two releases paired with the creations
  // in DebuterRun and lets this method be called twice, as DebuterRun and the destructor may do.
  if (FTables) {
    LibererTablesMAJClassePostImport();
    LibererTablesKrT(*FTables);
  }
  FTables.reset();
}

void TServicesSconetEcole::DonnerRNEPrincipal(const String& AUAJ) {
  TBaseXiDor* Base = Xi();
  if (!Base || AUAJ.empty()) return;
  TXiEtablissementBase& Bases = *Base->Table<TXiEtablissementBase>();
  const Cardinal NumeroBase = Bases.GetNumeroEtablissementPrincipal();
  if (!NumeroBase) return;
  // Two steps are needed: the principal is known by its number in the base-establishment table,
  // and that record gives the number in the establishment table, which is the one modified.
  const Cardinal Principal = Bases.Lire(NumeroBase).NumeroEtablissement;
  TXiEtablissement& Etablissements = *Base->Table<TXiEtablissement>();
  // Only an empty RNE is filled in. A number already recorded is kept, even when it differs from
  // AUAJ.
  if (!Principal || !Etablissements.ArticleExiste(Principal) || !Etablissements.Lire(Principal).NumeroRNE.empty()) return;
  AppelGarde(&GetServiceEtablissement, [&](IServiceEtablissement& S) { S.ModifierNumeroRNE(Principal, AUAJ); });
}

void TServicesSconetEcole::MettreAJourEtablissement(const TEtablissementSconet& AEtablissement) {
  TBaseXiDor* Base = Xi();
  if (!Base) return;
  TXiEtablissementBase& Bases = *Base->Table<TXiEtablissementBase>();
  const Cardinal NumeroBase = Bases.GetNumeroEtablissementPrincipal();
  if (!NumeroBase) return;
  const Cardinal Principal = Bases.Lire(NumeroBase).NumeroEtablissement;
  TXiEtablissement& Etablissements = *Base->Table<TXiEtablissement>();
  if (!Principal || !Etablissements.ArticleExiste(Principal)) return;
  // The present record is read and then altered, since ModifierSurModele receives a whole record:
  // fields the import does not supply keep their values. The coordinates below are handled the
  // same way.
  TypeEtablissement E = Etablissements.Lire(Principal);
  E.Nom = AEtablissement.Nom;
  TypeCoordonneesEtablissement C = Base->Requetes<TRequetesEtablissement>()->GetCoordonneesEtablissement(Principal);
  C.Adresse1 = AEtablissement.Adresse;
  C.CodePostal = AEtablissement.CodePostal;
  if (AEtablissement.AvecVille) {
    Cardinal Ville = 0, Departement = 0;
    Creer<TConvertisseurVilleDepartement>()->ConvertirDepuisLibelles(Base, AEtablissement.CodeDepartement, AEtablissement.Ville,
                                                                     Ville, Departement);
    // A town that could not be resolved leaves the recorded one in place, whereas the address,
    // postcode, telephone, fax and e-mail are replaced even by empty text.
    if (Ville) C.NumeroVille = Ville;
  }
  C.TelSecretariat = AEtablissement.Telephone;
  C.Fax = AEtablissement.Fax;
  C.EMail = AEtablissement.EMail;
  // Name and coordinates go through two separate guarded calls whose results are not examined, so
  // a refusal of the first does not prevent the second.
  AppelGarde(&GetServiceEtablissement, [&](IServiceEtablissement& S) { S.ModifierSurModele(Principal, E); });
  AppelGarde(&GetServiceEtablissement, [&](IServiceEtablissement& S) { S.ModifierCoordonnees(Principal, C); });
}

void TServicesSconetEcole::ModifierCodePays(const String& ALibelle, const String& ACode) {
  if (!Xi()) return;
  // The label is tried as a country name first, then as a nationality; when neither matches, no
  // code is written.
  Cardinal Pays = TPays::GetArticleNumeroDeNom(ALibelle);
  if (!Pays) Pays = TPays::GetArticleNumeroDeNationalite(ALibelle);
  // The qualification is required: inside the class, the plain name would find this method, which
  // takes two strings, and hide the free function that takes a country number.
  if (Pays) qv::ModifierCodePays(Pays, ACode);
}

void TServicesSconetEcole::ModifierCodeCommune(const String& ACodeDepartement, const String& ALibelle,
                                               const String& ACodeCommune) {
  TBaseXiDor* Base = Xi();
  if (!Base || ALibelle.empty()) return;
  const Cardinal Departement = Base->Table<TXiDepartement>()->ChercherParCode(ACodeDepartement);
  // The department goes into the search because towns in different departments can bear the same
  // name. A town that is not found is not created here.
  const Cardinal Ville = Base->Table<TXiVille>()->ChercherParLibelleEtDepartement(ALibelle, Departement);
  if (Ville) ModifierCodeCommuneInseeVille(Ville, ACodeCommune);
}

Cardinal TServicesSconetEcole::TransfererMEF(const TMEFSconet& AMEF) {
  TBaseXiDor* Base = Xi();
  // A MEF without a long label is ignored before anything is written, and the caller gets 0.
  if (!Base || AMEF.LibelleLong.empty()) return 0;
  TXiMEFGEP& MEFsGEP = *Base->Table<TXiMEFGEP>();
  TypeMEFGEP M;
  MEFsGEP.InitialiserContenu(M);
  M.Matricule = AMEF.Matricule;
  M.Code = AMEF.Code;
  M.Code2 = AMEF.Code2;
  M.Libelle = AMEF.Libelle;
  M.LibelleLong = AMEF.LibelleLong;
  // The national MEF of those codes brought up to date, else created.
  Cardinal NumeroGEP = MEFsGEP.ChercherParCodes(M.Code, M.Code2);
  // The changes run from left to right and stop at the first refusal. AJour is true only if the
  // record exists and every change was accepted, so a refusal leads to the creation below just as
  // a missing record does.
  const Boolean AJour =
      NumeroGEP != 0 &&
      AppelGarde(&GetServiceMEFGEP, [&](IServiceMEFGEP& S) { S.ModifierMatricule(NumeroGEP, M.Matricule); }) &&
      AppelGarde(&GetServiceMEFGEP, [&](IServiceMEFGEP& S) { S.ModifierLibelle(NumeroGEP, M.Libelle); }) &&
      AppelGarde(&GetServiceMEFGEP, [&](IServiceMEFGEP& S) { S.ModifierLibelleLong(NumeroGEP, M.LibelleLong); });
  if (!AJour) {
    NumeroGEP = AppelGardeCreation<TXiMEFGEP>(&GetServiceMEFGEP, [&](IServiceMEFGEP& S, Cardinal& N) { S.CreerSurModele(M, N); })
                    ? Courant<TXiMEFGEP>(*Base)
                    : 0;
    if (!NumeroGEP) return 0;
  }
  // The school MEF of the same codes, made when there is none, linked to it.
  Cardinal MEF = Base->Table<TXiMEF>()->ChercherParCodes(M.Code, M.Code2);
  // The school MEF is searched by the same two codes as the national one, so both records describe
  // one MEF. The creation call takes no matricule, which is why it is set further down.
  if (!MEF && CreerMEFCourant(M.Code, M.Code2, M.Libelle, M.LibelleLong, false)) MEF = Courant<TXiMEF>(*Base);
  // The link is mandatory: if it is refused the result is 0, even though the school MEF exists.
  // LienMatiereMEF later reads NumeroMEFGEP from this record to reach the national MEF.
  if (!MEF || !ModifierMEFGEPMEF(MEF, NumeroGEP)) return 0;
  // Applied to a found MEF as well as to a new one, so a later import refreshes both values. A
  // refusal here does not change the returned number.
  ModifierLibelleLongMEF(MEF, M.LibelleLong);
  ModifierMatriculeMEF(MEF, M.Matricule);
  return MEF;
}

Cardinal TServicesSconetEcole::TransfererNomenclature(TypeNomenclatureSconet AGenre, const String& ACode,
                                                      const String& ALibelleCourt, const String& ALibelleLong) {
  TBaseXiDor* Base = Xi();
  // The long label is the search key of every genre below, so without it nothing can be found or
  // created.
  if (!Base || ALibelleLong.empty()) return 0;
  Cardinal N = 0;
  // In each case the code is written to a found record as well as to a new one, so it follows the
  // latest import. The short label is refreshed only for kinships, provenances and exit reasons;
  // professions and situations use it at creation only, regimes and student statuses not at all.
  switch (AGenre) {
    case TypeNomenclatureSconet::Regime:
      N = Base->Table<TXiRegimeEleve>()->ChercherParLibelleLong(ALibelleLong);
      if (!N && CreerRegimeEleveCourant(ALibelleLong, TypeRepasEleve{}, false)) N = Courant<TXiRegimeEleve>(*Base);
      if (N) ModifierCodeSconetRegimeEleve(N, ACode);
      break;
    case TypeNomenclatureSconet::LienParente:
      N = TLienParente::GetArticleNumero(ALibelleLong);
      if (!N && CreerLienParenteCourant(ALibelleLong)) N = Courant<TXiLienParente>(*Base);
      if (N) {
        ModifierLibelleCourtLienParente(N, ALibelleCourt);
        ModifierCodeSconetLienParente(N, ACode);
      }
      break;
    case TypeNomenclatureSconet::Profession:
      // Created with the short label as its code, which the code then replaces.
      N = TProfession::GetArticleNumero(ALibelleLong);
      if (!N && CreerProfessionCourant(ALibelleLong, ALibelleCourt)) N = Courant<TXiProfession>(*Base);
      if (N) ModifierCodeSconetProfession(N, ACode);
      break;
    case TypeNomenclatureSconet::Situation:
      N = TSituation::GetArticleNumero(ALibelleLong);
      if (!N && CreerSituationCourant(ALibelleLong, ALibelleCourt)) N = Courant<TXiSituation>(*Base);
      if (N) ModifierCodeSconetSituation(N, ACode);
      break;
    case TypeNomenclatureSconet::Provenance:
      N = Base->Table<TXiProvenance>()->ChercherParLibelleLong(ALibelleLong);
      if (!N && CreerProvenanceCourant(ALibelleLong)) N = Courant<TXiProvenance>(*Base);
      if (N) {
        ModifierCodeSconetProvenance(N, ACode);
        ModifierLibelleCourtProvenance(N, ALibelleCourt);
      }
      break;
    case TypeNomenclatureSconet::MotifSortie:
      N = Base->Table<TXiMotifDeSortie>()->ChercherParLibelleLong(ALibelleLong);
      if (!N && CreerMotifDeSortieCourant(ALibelleLong)) N = Courant<TXiMotifDeSortie>(*Base);
      if (N) {
        ModifierLibelleCourtMotifDeSortie(N, ALibelleCourt);
        ModifierCodeSconetMotifDeSortie(N, ACode);
      }
      break;
    case TypeNomenclatureSconet::StatutEleve:
      N = TStatutEleve::GetArticleNumero(ALibelleLong);
      if (!N && CreerStatutEleveCourant(ALibelleLong)) N = Courant<TXiStatutEleve>(*Base);
      if (N) ModifierCodeSconetStatutEleve(N, ACode);
      break;
  }
  // Still 0 when the record was absent and its creation refused.
  return N;
}

namespace {

// The principal establishment's base record (the national subjects' establishment); 0 when none.
Cardinal EtablissementBasePrincipal(TBaseXiDor& ABase) {
  return ABase.Table<TXiEtablissementBase>()->GetNumeroEtablissementPrincipal();
}

// The national subject of the establishment found by its code, else its matricule, and brought
// up to date (the changes' results not examined), else created; 0 when the creation is refused.
Cardinal ChercherOuCreerMatiereGEP(TBaseXiDor& ABase, const String& ACodeMatiere, const String& ACodeGestion,
                                   const String& ALibelleCourt, const String& ALibelleLong) {
  const Cardinal Etablissement = EtablissementBasePrincipal(ABase);
  TXiMatiereGEP& GEP = *ABase.Table<TXiMatiereGEP>();
  // Whichever key finds the record, the other is rewritten so that both match the import. With a
  // record of code "MAT" and matricule "10", importing "MAT" and "20" finds it by code and sets
  // the matricule to "20"; importing "MTH" and "10" finds it by matricule and sets the code to
  // "MTH".
  Cardinal N = GEP.ChercherParEtablissementEtCode(Etablissement, ACodeGestion);
  if (N) {
    AppelGarde(&GetServiceMatiereGEP, [&](IServiceMatiereGEP& S) { S.ModifierMatricule(N, ACodeMatiere); });
  } else if ((N = GEP.ChercherParEtablissementEtMatricule(Etablissement, ACodeMatiere)) != 0) {
    AppelGarde(&GetServiceMatiereGEP, [&](IServiceMatiereGEP& S) { S.ModifierCode(N, ACodeGestion); });
  } else {
    TypeMatiereGEP M;
    GEP.InitialiserContenu(M);
    M.Matricule = ACodeMatiere;
    M.Code = ACodeGestion;
    M.Libelle = ALibelleCourt;
    M.LibelleLong = ALibelleLong;
    M.NumeroEtablissementBase = Etablissement;
    // Returns directly, since the model already carries the labels that the lines below write to a
    // found record.
    return AppelGardeCreation<TXiMatiereGEP>(&GetServiceMatiereGEP, [&](IServiceMatiereGEP& S, Cardinal& C) { S.CreerSurModele(M, C); })
               ? Courant<TXiMatiereGEP>(ABase)
               : 0;
  }
  AppelGarde(&GetServiceMatiereGEP, [&](IServiceMatiereGEP& S) { S.ModifierLibelle(N, ALibelleCourt); });
  AppelGarde(&GetServiceMatiereGEP, [&](IServiceMatiereGEP& S) { S.ModifierLibelleLong(N, ALibelleLong); });
  return N;
}

// A subject has at most one national subject of the establishment: another one's link goes
// before the new link is made; nothing when that link exists.
void LierMatiereAMatiereGEP(TBaseXiDor& ABase, Cardinal AMatiere, Cardinal AMatiereGEP) {
  TXiRelationMatiereMatiereGEP& Liens = *ABase.Table<TXiRelationMatiereMatiereGEP>();
  if (Liens.ChercherRelation(AMatiere, AMatiereGEP)) return;
  // Searched within the principal establishment only, so links to another establishment's national
  // subjects are left alone.
  const Cardinal Autre = Liens.ChercherMatiereGEPDeLEtablissement(AMatiere, EtablissementBasePrincipal(ABase));
  if (Autre) {
    const Cardinal Ancien = Liens.ChercherRelation(AMatiere, Autre);
    if (Ancien)
      AppelGarde(&GetServiceRelationMatiereMatiereGEP, [&](IServiceRelationMatiereMatiereGEP& S) { S.Supprimer(Ancien); });
  }
  // The link is created with the national subject's code and matricule. They are read here from
  // the record itself, after ChercherOuCreerMatiereGEP has brought it up to date.
  const TypeMatiereGEP G = ABase.Table<TXiMatiereGEP>()->Lire(AMatiereGEP);
  Cardinal Cree = 0;
  AppelGarde(&GetServiceRelationMatiereMatiereGEP,
             [&](IServiceRelationMatiereMatiereGEP& S) { S.Creer(AMatiere, AMatiereGEP, G.Code, G.Matricule, Cree); });
}

}  // namespace

Cardinal TServicesSconetEcole::TransfererMatiere(const String& ACodeMatiere, const String& ACodeGestion,
                                                 const String& ALibelleCourt, const String& ALibelleLong) {
  TBaseXiDor* Base = Xi();
  if (!Base) return 0;
  // Done before the short label is tested: a subject with an empty one still gets its national
  // record created or updated, but has no school subject and returns 0.
  const Cardinal GEP = ChercherOuCreerMatiereGEP(*Base, ACodeMatiere, ACodeGestion, ALibelleCourt, ALibelleLong);
  if (ALibelleCourt.empty()) return 0;
  Cardinal Matiere = NumeroMatiereDeLibelleEtCode(ACodeGestion, ALibelleCourt);
  if (!Matiere && CreerMatiereEtAcceder(ALibelleCourt, ACodeGestion, 0, 0x0000FFFF, false, true))
    Matiere = Courant<TXiMatiere>(*Base);
  if (!Matiere) return 0;
  // A refused national subject costs only the link: the school subject's number is returned all
  // the same.
  if (GEP) LierMatiereAMatiereGEP(*Base, Matiere, GEP);
  return Matiere;
}

Cardinal TServicesSconetEcole::LienMatiereMEF(Cardinal AMatiere, Cardinal AMEF, TypeModaliteSconet AModalite) {
  TBaseXiDor* Base = Xi();
  if (!Base) return 0;
  // The caller gives school numbers, but the link joins the national records behind them. Both
  // must therefore have been linked beforehand, by TransfererMatiere and TransfererMEF, otherwise
  // the result is 0.
  const Cardinal MatiereGEP =
      Base->Table<TXiRelationMatiereMatiereGEP>()->ChercherMatiereGEPDeLEtablissement(AMatiere, EtablissementBasePrincipal(*Base));
  TXiMEF& MEFs = *Base->Table<TXiMEF>();
  const Cardinal MEFGEP = MEFs.ArticleExiste(AMEF) ? MEFs.Lire(AMEF).NumeroMEFGEP : 0;
  if (!MatiereGEP || !MEFGEP) return 0;
  // Converted by numeric value, so the two enumerations must keep the same values for the same
  // modalities; reordering one alone would silently change the links.
  const auto Modalite = static_cast<TypeModaliteDElection>(static_cast<Integer>(AModalite));
  // The modality is part of the key: one subject and one MEF with two modalities give two links.
  Cardinal Lien = Base->Table<TXiRelationMatiereMEFGEP>()->ChercherRelation(MatiereGEP, MEFGEP, Modalite);
  if (!Lien &&
      AppelGardeCreation<TXiRelationMatiereMEFGEP>(&GetServiceRelationMatiereMEFGEP, [&](IServiceRelationMatiereMEFGEP& S, Cardinal& N) {
        S.Creer(MatiereGEP, MEFGEP, Modalite, N);
      }))
    Lien = Courant<TXiRelationMatiereMEFGEP>(*Base);
  return Lien;
}

Cardinal TRelationProfessionSituation::GetArticleNumero(Cardinal ANoProfession, Cardinal ANoSituation) {
  TBaseXiDor* Base = Xi();
  if (!Base || !ANoProfession || !ANoSituation) return 0;
  TXiRelationProfessionSituation& Liens = *Base->Table<TXiRelationProfessionSituation>();
  const Cardinal N = Liens.GetNumeroRelation(ANoProfession, ANoSituation);
  if (!N || !Liens.ArticleExiste(N)) return 0;
  const TypeRelationProfessionSituation L = Liens.Lire(N);
  // The record is read back and both of its ends compared with the request, so a number whose
  // record joins another pair counts as no link.
  return L.NumeroProfession == ANoProfession && L.NumeroSituation == ANoSituation ? N : 0;
}

Cardinal TServicesSconetEcole::LienProfessionSituation(Cardinal AProfession, Cardinal ASituation) {
  TBaseXiDor* Base = Xi();
  if (!Base) return 0;
  Cardinal N = TRelationProfessionSituation::GetArticleNumero(AProfession, ASituation);
  if (!N && CreerRelationProfessionSituationCourant(AProfession, ASituation)) N = Courant<TXiRelationProfessionSituation>(*Base);
  return N;
}

Cardinal TServicesSconetEcole::ClasseDeNom(const String& ANom) {
  TBaseXiDor* Base = Xi();
  return Base ? Base->Table<TXiClasse>()->ChercherParNomExact(ANom) : 0;
}

Boolean TServicesSconetEcole::LierClasseMEF(Cardinal AClasse, Cardinal AMEF) {
  TBaseXiDor* Base = Xi();
  if (!Base) return false;
  // An existing link counts as success and skips the creation, so repeating the call adds no
  // duplicate.
  return Base->Table<TXiRelationClasseMEF>()->ChercherRelation(AClasse, AMEF) != 0 || CreerRelationClasseMEFCourant(AClasse, AMEF);
}

void TServicesSconetEcole::ReinitialiserNomsGroupeGEP() {
  AppelGardeSpecial(&GetServiceGroupe,
                    [](IServiceGroupe& S) { return ResultatSansErreur(S.ReinitialiserNomsGroupeGEP(OOT_ContinuerSiErreur)); });
}

Cardinal TServicesSconetEcole::GroupeDeCode(const String& ACode) {
  TBaseXiDor* Base = Xi();
  if (!Base) return 0;
  TXiGroupe& Groupes = *Base->Table<TXiGroupe>();
  // An empty code first looks for the group whose origin is OCGr_Vide, and falls back on the name
  // search only if there is none. Any other code goes straight to the name.
  Cardinal N = ACode.empty() ? Groupes.ChercherParOrigine(OCGr_Vide) : 0;
  if (!N) N = Groupes.ChercherParNom(ACode);
  return N;
}

void TServicesSconetEcole::ModifierNomGroupeGEP(Cardinal AGroupe, const String& ANom) {
  AppelGarde(&GetServiceGroupe, [&](IServiceGroupe& S) { S.ModifierNomGroupeGEP(AGroupe, ANom); });
}

Boolean TServicesSconetEcole::AjouterClasseKrT(Cardinal AIdent, const String& ACode, const String& ANumeroRNE) {
  // Outside a run there is no table to fill, so the answer is false. The same holds for the groups
  // below, while the two counts answer 0.
  if (!FTables || !FTables->XiClasseKrT) return false;
  TypeClasseKrT C;
  // Gives the fields not set below their initial contents before the record is stored.
  FTables->XiClasseKrT->InitialiserContenu(C);
  C.Ident = AIdent;
  C.CodeKrT = ACode;
  C.NumeroRNE = ANumeroRNE;
  return FTables->XiClasseKrT->Creer(C) != 0;
}

Boolean TServicesSconetEcole::AjouterGroupeKrT(Cardinal AIdent, const String& ANom, const String& ACodeSconet) {
  if (!FTables || !FTables->XiGroupeKrT) return false;
  TypeGroupeKrT G;
  FTables->XiGroupeKrT->InitialiserContenu(G);
  G.Ident = AIdent;
  G.NOM = ANom;
  G.CodeSCONET = ACodeSconet;
  return FTables->XiGroupeKrT->Creer(G) != 0;
}

Cardinal TServicesSconetEcole::NombreClassesKrT() {
  return FTables && FTables->XiClasseKrT ? FTables->XiClasseKrT->NombreArticles() : 0;
}

Cardinal TServicesSconetEcole::NombreGroupesKrT() {
  return FTables && FTables->XiGroupeKrT ? FTables->XiGroupeKrT->NombreArticles() : 0;
}

Integer TServicesSconetEcole::AfficherCorrespondance(Integer AListe, const std::function<void(const String&)>& ASortie) {
  // Without an open run there is nothing to pair, which the caller sees as a cancelled screen.
  if (!FContexte) return cCorrespondanceSconetAnnulee;
  FContexte->Donnees = TypeSetDonneeImportKRT{I_KRT_MAJEleve};
  // Any value other than cListeSconetGroupes selects the divisions.
  const Integer Liste = AListe == cListeSconetGroupes ? cListeKrTGroupes : cListeKrTClasses;
  if (FChoix) return AfficherCorrespondanceKrT(*FContexte, Liste, cOrigineKrTSconet, *FChoix);
  // ASortie is used only on this path; when FChoix is given, it receives nothing from here.
  TChoixCorrespondanceKrTAnnule Annule(ASortie);
  return AfficherCorrespondanceKrT(*FContexte, Liste, cOrigineKrTSconet, Annule);
}

void TServicesSconetEcole::SupprimerEleves(const TCardinalDynArray& ANumeros) {
  // The whole array goes through one guarded call, and the option O is supplied by
  // AppelGardeTableau, not chosen here.
  AppelGardeTableau(&GetServiceEleve, ANumeros, [](IServiceEleve& S, const TCardinalDynArray& A, TypeOptionOperationTableau O) {
    return S.SupprimerTableau(A, true, false, O);
  });
}

namespace {
QV_RESOURCESTRING(SZipCorrompu, u"Fichier zip corrompu.")
QV_RESOURCESTRING(SZipSansFichierXML, u"L'archive doit contenir un seul fichier XML.")

Boolean EstArchive(const String& AFichier) {
  // Decided by the extension alone, in any letter case: "eleves.zip" and "ELEVES.Zip" are
  // archives, and the content is not looked at.
  return MajusculesFr(String(std::filesystem::path(AFichier).extension().u16string())) == u".ZIP";
}

// The unpacking folders, deleted when they go.
struct TDossiersExtraction {
  std::vector<String> Dossiers;
  // Working from a destructor covers a normal end, an early return and an exception alike.
  ~TDossiersExtraction() {
    for (const String& D : Dossiers) TDirectory::Delete(D, true);
  }
};
}  // namespace

Boolean ExtraireArchiveSconet(const String& AArchive, String& ADossier, String& AFichier, String& AMessage) {
  // Cleared first, so both outputs are empty after any failure; they are set only once the
  // extraction has succeeded.
  ADossier.clear();
  AFichier.clear();
  // Declared outside the try block so that the handler can delete the folder.
  String Dossier;
  try {
    TArchiveZipLue Archive;
    Archive.Ouvrir(AArchive);
    const TEntreeZipLue* Membre = nullptr;
    Integer Nombre = 0;
    for (const TEntreeZipLue& E : Archive.Entrees()) {
      if (E.Dossier) continue;
      if (MajusculesFr(String(std::filesystem::path(StringVersUtf8(E.Nom)).extension().u16string())) != u".XML") continue;
      ++Nombre;
      // Points into the archive's own list, so it is valid only while Archive lives. It holds the
      // last match, which is the one wanted only when the count is 1.
      Membre = &E;
    }
    // With "a.xml", "notes.txt" and "b.XML" the count is 2 and the archive is refused. No folder
    // exists yet, so there is nothing to delete.
    if (Nombre != 1) {
      AMessage = Texte(SZipSansFichierXML);
      return false;
    }
    Dossier = CreerDossierTemporairePrive(u"qv-sconet-");
    // Caught by the handler just below, so a folder that cannot be created is reported with the
    // same message as an unreadable archive.
    if (Dossier.empty()) throw EArchiveZipRefusee(Texte(SZipCorrompu));
    // The member's own name only: nothing is written outside the folder.
    const String Fichier = Dossier + String(std::filesystem::path(StringVersUtf8(Membre->Nom)).filename().u16string());
    Archive.ExtraireVers(*Membre, Fichier);
    ADossier = Dossier;
    AFichier = Fichier;
    return true;
  } catch (const std::exception&) {
    // Removes the folder with whatever a failed extraction left in it. The caller gets a single
    // general message; the exception's own text is dropped.
    if (!Dossier.empty()) TDirectory::Delete(Dossier, true);
    AMessage = Texte(SZipCorrompu);
    return false;
  }
}

TBilanImportSconet ImporterSconet(TBaseXiDor& AXi, const TOptionsImportSconet& AOptions, IChoixCorrespondanceKrT* AChoix,
                                  const TChoixElevesSconet& AEleves) {
  // A working copy, because the paths of archives are replaced below while the caller's options
  // must stay unchanged.
  TOptionsImportSconet Options = AOptions;
  // Declared before the loop and outside the transaction: the unpacked files last for the whole
  // run, and if a second archive is refused, the folder of the first is deleted too.
  TDossiersExtraction Extraction;
  for (auto& [Racine, Fichier] : Options.Fichiers) {
    if (!EstArchive(Fichier)) continue;
    String Dossier, Extrait, Message;
    if (!ExtraireArchiveSconet(Fichier, Dossier, Extrait, Message)) {
      TBilanImportSconet Refus;
      // The refusal is returned before any transaction is opened, with a report of three lines:
      // the reason, a blank line and the general failure.
      Refus.Rapport = {u"ERREUR : " + Message, String(), u"ERREUR : Traitement impossible !"};
      return Refus;
    }
    // Recorded only after a successful extraction, since a failed one deletes its own folder.
    Extraction.Dossiers.push_back(Dossier);
    Options.DossiersTemporaires.push_back(Dossier);
    // Pairs the extracted file with the archive it came from. This must precede the next line,
    // which overwrites Fichier, a reference into Options, with the extracted path.
    Options.Archives.emplace_back(Extrait, Fichier);
    Fichier = Extrait;
  }
  // Kept outside the lambda, whose return value only decides between commit and rollback, so the
  // report reaches the caller in both cases.
  TBilanImportSconet Bilan;
  DansTransactionSi(&AXi, [&] {
    // Local to the lambda, so its destructor closes the run and releases its tables before the
    // transaction is committed or rolled back.
    TServicesSconetEcole Services(AChoix);
    // Both students' settings must be in place before ExecuterImportSconet starts calling the
    // services.
    Services.ChoixCorrespondancesEleves = AEleves.Correspondances;
    Services.CorrespondanceExterne = AEleves.Correspondance;
    Bilan = ExecuterImportSconet(Services, Options);
    return Bilan.Reussi;
  });
  return Bilan;
}

}  // namespace qv
