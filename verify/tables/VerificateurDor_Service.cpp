/*
 * Checks the services' links with their father, sons, subject, teachers, marking periods and
 * attached service. Each verifier's Tester reads the service and raises an error, and the
 * correction then goes through the application services, or through the record itself for the
 * attachment. Two verifiers keep what Tester found in members that Corriger uses, so Tester must
 * have run just before on the same object and article. A correction ends with SetArret or asks for
 * a new test, and NombreCorrections stops a repair that does not take.
 */
#include "verify/tables/VerificateurDor_Service.h"

#include <algorithm>

#include "core/base/Chaines.h"
#include "school/services/teaching/VltService.h"
#include "school/services/assessment/ServiceRelationDevoirService.interface.h"
#include "school/services/assessment/ServiceRelationPeriodeNotationService.interface.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/core/ServiceService.interface.h"
#include "school/services/teaching/ServiceRelationNiveauMetaMatiere.interface.h"
#include "school/services/teaching/ServiceSousMatiere.interface.h"
#include "school/tables/assessment/Requetes_ServiceNotation.h"
#include "school/tables/teaching/RequetesVisu_Service.h"
#include "school/tables/assessment/TableDor_RelationDevoirService.h"
#include "school/tables/teaching/TableDor_RelationNiveauMetaMatiere.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationService.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "store/ExceptionsNet.h"

namespace qv {

namespace {

// A part service has both a class and a group. Class 5 with group 8 is a part; class 5 with group
// 0 is a whole class, and class 0 with group 8 a whole group.
bool EstServicePartie(const TypeService& AService) { return AService.NumeroClasse != 0 && AService.NumeroGroupe != 0; }

// The service of that number, read; false when it cannot be.
bool LireServiceDeTable(const TXiClientServeur_* AXi, Cardinal ANumero, TypeService& AService) {
  // Zero is ruled out before the table is asked, so callers can pass a father or ident lookup's
  // result directly. The cast requires AXi to be the services' table.
  return ANumero != 0 && static_cast<const TXiService*>(AXi)->LireArticle(ANumero, AService);
}

}  // namespace

std::span<const TCorrecteurReferenceDeclare> TVerificateurService_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Efface(u"IdentServiceRattachement"), Efface(u"NumeroSurMatiere"), Supprime(u"NumeroMatiere"),
      Supprime(u"NumeroProfesseur"),       Supprime(u"NumeroClasse"),   Supprime(u"NumeroGroupe"),
  };
  return cCorrecteurs;
}

std::span<const char16_t* const> TVerificateurService_Base::ReferencesSansCorrecteur() const {
  // The father has no declared corrector because what it must be depends on the kind of service;
  // TVerificateurServicePereDeService judges it instead.
  static constexpr const char16_t* cSans[] = {u"IdentServicePere"};
  return cSans;
}

void TVerificateurService::AjouterVerificateurs() {
  TVerificateurService_Base::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurServicePereDeService>());
  AjouterVerificationArticle(std::make_unique<TVerificateurExistenceRelationNiveauMetaMatiereDeService>());
  AjouterVerificationArticle(std::make_unique<TVerificateurCoEnseignementDeService>());
  AjouterVerificationArticle(std::make_unique<TVerificateurProfesseurServicesPartiesDeServiceEnGroupe>());
  AjouterVerificationArticle(std::make_unique<TVerificateurMatiereMereDeSousService>());
  AjouterVerificationArticle(std::make_unique<TVerificateurPeriodeNotationDeSousService>());
  AjouterVerificationArticle(std::make_unique<TVerificateurServiceDeRattachement>());
}

bool TVerificationArticleService::LireService(Cardinal ANumero, TypeService& AService) const {
  return LireServiceDeTable(XiObj(), ANumero, AService);
}

String TVerificationArticleService::Libelle(Cardinal ANumero) const {
  TBaseXiDor* Base = GetBaseXiDor();
  const TRequetesVisuService* Visu = Base ? Base->Requetes<TRequetesVisuService>() : nullptr;
  // Falls back on an empty label, so an error can still be worded when the base or its requests
  // are absent.
  return Visu ? Visu->StrServiceNumero(ANumero) : String();
}

// ---------------------------------------------------------------------------------------------

void TVerificateurServicePereDeService::Tester(Cardinal ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TypeService S, P;
  if (!LireService(ANumero, S)) return;
  const auto* Services = static_cast<const TXiService*>(XiObj());
  // When the father cannot be read, PereLu is false and the three branches that compare the two
  // records raise nothing.
  const bool PereLu = LireService(Services->GetNumeroServicePere(ANumero), P);
  // Meaningful only if the father was read, which is why each use below tests PereLu first.
  const bool PereMatiere = P.GenreService == GS_Matiere;
  String Texte;
  if (S.GenreService == GS_Matiere && EstServicePartie(S)) {
    // The father of a part must be the whole-group subject service with the same teacher. For
    // class 5, group 8, teacher 3, that means class 0, group 8, teacher 3.
    if (PereLu && !(PereMatiere && P.NumeroGroupe == S.NumeroGroupe && P.NumeroProfesseur == S.NumeroProfesseur &&
                    P.NumeroClasse == 0))
      Texte = u"Vérification : Erreur de référencement service père du service partie ";
  } else if (S.GenreService == GS_Matiere) {
    // A whole-class or whole-group subject service is the top of its family and must name itself
    // as father. Its own ident is compared, so an empty reference is an error here too.
    if (S.IdentServicePere != XiObj()->IdentDeNumero(ANumero))
      Texte = u"Vérification : Erreur d'autoréférencement service père pour un service classe / groupe entier(e) ";
  } else if (EstServicePartie(S)) {
    // A part's sub-service follows the same group, teacher and no-class rule, but its father must
    // itself be a sub-service, not a subject service.
    if (PereLu && (PereMatiere || P.NumeroGroupe != S.NumeroGroupe || P.NumeroProfesseur != S.NumeroProfesseur ||
                   P.NumeroClasse != 0))
      Texte = u"Vérification : Erreur de référencement service père du sous-service en classe / groupe entier(e) ";
  } else if (PereLu && (!PereMatiere || P.NumeroClasse != S.NumeroClasse || P.NumeroGroupe != S.NumeroGroupe)) {
    // A whole-class or whole-group sub-service needs a subject service with the same class and
    // group as father. The teacher is left out of the comparison, so a sub-service may have its
    // own.
    Texte = u"Vérification : Erreur de référencement service père du sous-service en classe / groupe entier(e) ";
  }
  if (!Texte.empty()) AErreur = NouvelleErreur(Texte + Libelle(ANumero));
}

void TVerificateurServicePereDeService::Corriger(Cardinal ANumero, TOptionsVerificationArticle& AOptions,
                                                 TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  // The correction deletes the service, so there is nothing left to check afterwards.
  AOptions.SetArret(true);
  AppelGardeDansNiveau([&](TBaseXiDor& ABase) {
    const TXiRelationDevoirService* Liens = ABase.Table<TXiRelationDevoirService>();
    if (Liens) {
      TCardinalDynArray DuService = Liens->GetListeRelationsDeService(ANumero);
      // Sorting makes the order of deletion follow the link numbers, whatever order the table
      // lists them in.
      std::sort(DuService.begin(), DuService.end());
      for (Cardinal L : DuService) {
        TypeRelationDevoirService Lien;
        if (!Liens->LireArticle(L, Lien)) continue;
        // Only links to homework that has other links are destroyed here; a homework's sole link
        // stays in place until the service is deleted. The list is asked for again on each turn,
        // so links already removed can be taken into account.
        if (Liens->GetListeRelationsDeDevoir(Lien.NumeroDevoir).size() > 1)
          GetServiceRelationDevoirService(ABase.Services())->Detruire(L);
      }
    }
    GetServiceService(ABase.Services())->Supprimer(ANumero);
    return true;
  });
}

// ---------------------------------------------------------------------------------------------

void TVerificateurExistenceRelationNiveauMetaMatiereDeService::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                                      TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TypeService S;
  // The level is read from the class, so sub-services and services without a class are outside
  // this check.
  if (!LireService(ANumero, S) || S.GenreService != GS_Matiere || S.NumeroClasse == 0) return;
  TBaseXiDor* Base = GetBaseXiDor();
  const TXiClasse* Classes = Base ? Base->Table<TXiClasse>() : nullptr;
  const TXiRelationNiveauMetaMatiere* Relations = Base ? Base->Table<TXiRelationNiveauMetaMatiere>() : nullptr;
  if (!Classes || !Relations) return;
  TypeClasse C;
  // Level and meta-subject are stored in members because Corriger creates the relation from them
  // without reading the service again. A class that cannot be read gives level 0, and the search
  // is still made with it.
  FNiveau = Classes->LireArticle(S.NumeroClasse, C) ? C.NumeroNiveau : 0;
  FMetaMatiere = static_cast<const TXiService*>(XiObj())->GetNumeroMetaMatiere(ANumero);
  if (Relations->ChercherRelation(FMetaMatiere, FNiveau) == 0)
    GenerationErreurStandard(u"RelationNiveauMetamatière manquante", ANumero, AErreur);
}

void TVerificateurExistenceRelationNiveauMetaMatiereDeService::Corriger(Cardinal, TOptionsVerificationArticle& AOptions,
                                                                        TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  // The relation still missing after its creation: the check goes no further on the service.
  if (AOptions.NombreCorrections > 1) {
    AOptions.SetArret(true);
    return;
  }
  Cardinal Cree = 0;
  GetServiceRelationNiveauMetaMatiere(GetBaseXiDor()->Services())->AffecterNiveauALaMetaMatiere(FNiveau, FMetaMatiere, Cree);
  AOptions.SetArret(false);
  // Asking for a new test confirms that the relation now exists; together with the counter above,
  // this cannot go round endlessly.
  AOptions.Retester = true;
}

// ---------------------------------------------------------------------------------------------

void TVerificateurCoEnseignementDeService::Tester(Cardinal ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  // The object serves for one service after another, so the results are reset first. These values
  // mean that nothing is wrong, and an early return leaves no trace of the previous service.
  FListeProfesseurs = {};
  FDisparitionProfesseurDuServicePere = false;
  FLeServiceResteEnCoEnseignement = true;
  TypeService S;
  if (!LireService(ANumero, S) || S.GenreService != GS_Matiere || !S.EstEnCoEnseignement) return;
  TBaseXiDor* Base = GetBaseXiDor();
  const TRequetesServiceNotation* Requetes = Base ? Base->Requetes<TRequetesServiceNotation>() : nullptr;
  if (!Requetes) return;
  Requetes->GetProfesseursDesSousServices(ANumero, FDisparitionProfesseurDuServicePere, FLeServiceResteEnCoEnseignement,
                                          FListeProfesseurs);
  const String Debut = u"Vérification : service en coenseignement incohérent " + Libelle(ANumero);
  // Both flags can be set at once; the message then speaks of the single teacher, while Corriger
  // still acts on both.
  if (!FLeServiceResteEnCoEnseignement) {
    AErreur = NouvelleErreur(Debut + u" > Service Mono-enseignant");
  } else if (FDisparitionProfesseurDuServicePere) {
    const TXiProfesseur* Professeurs = Base->Table<TXiProfesseur>();
    TypeProfesseur P;
    const String Nom =
        Professeurs && Professeurs->LireArticle(FListeProfesseurs.GetElement(0), P) ? P.Nom : String();
    AErreur = NouvelleErreur(Debut + u" > Sous-service manquant pour le professeur " + Nom);
  }
}

void TVerificateurCoEnseignementDeService::Corriger(Cardinal ANumero, TOptionsVerificationArticle& AOptions,
                                                    TRef<IErreur>& AErreur) {
  AOptions.SetArret(true);
  TypeService S;
  LireService(ANumero, S);
  const TListeProxiesServicesInvocables* Liste = GetBaseXiDor()->Services();
  if (FDisparitionProfesseurDuServicePere) {
    Cardinal SousMatiere = 0, SousService = 0;
    // The sub-subject comes first because its number is needed to create the sub-service. S was
    // read before any change, so the new sub-service gets the teacher the service had at that
    // moment.
    GetServiceSousMatiere(Liste)->CreerDeMatiere(S.NumeroMatiere, SousMatiere);
    GetServiceService(Liste)->CreerSousService(ANumero, SousMatiere, 256, false, false, S.NumeroProfesseur, SousService);
  }
  if (!FLeServiceResteEnCoEnseignement) {
    // If the service's teacher is no longer among those of the sub-services, the first one listed
    // takes over. With teacher 4 on the service and 9 first in the list, 9 becomes responsible;
    // without that flag, 4 stays.
    const Cardinal Responsable =
        FDisparitionProfesseurDuServicePere ? FListeProfesseurs.GetElement(0) : S.NumeroProfesseur;
    GetServiceService(Liste)->ModifierProfesseurResponsable(ANumero, Responsable);
    GetServiceService(Liste)->ModifierStatutCoEnseignement(ANumero, false);
  }
  // The error object is filled on purpose after the repair: it carries the text saying what was
  // corrected.
  AErreur = NouvelleErreur(u"Correction du service en co-enseignement " + Libelle(ANumero));
}

// ---------------------------------------------------------------------------------------------

void TVerificateurProfesseurServicesPartiesDeServiceEnGroupe::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                                     TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TypeService S, Fils;
  if (!LireService(ANumero, S)) return;
  // One differing son is enough for an error, so the loop returns at the first. Sons that cannot
  // be read are skipped.
  for (Cardinal F : static_cast<const TXiService*>(XiObj())->GetListeServicesFils(ANumero))
    if (LireService(F, Fils) && Fils.NumeroProfesseur != S.NumeroProfesseur) {
      AErreur = NouvelleErreur(u"Professeur différent du service en groupe pour le service partie" + Libelle(ANumero));
      return;
    }
}

void TVerificateurProfesseurServicesPartiesDeServiceEnGroupe::Corriger(Cardinal ANumero, TOptionsVerificationArticle& AOptions,
                                                                       TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  AOptions.SetArret(true);
  TypeService S, Fils;
  // Only a whole-group service hands its teacher down to its sons; one with a class, or without a
  // group, changes nothing.
  if (!LireService(ANumero, S) || S.NumeroGroupe == 0 || S.NumeroClasse != 0) return;
  for (Cardinal F : static_cast<const TXiService*>(XiObj())->GetListeServicesFils(ANumero)) {
    if (!LireService(F, Fils) || Fils.NumeroProfesseur == S.NumeroProfesseur) continue;
    Fils.NumeroProfesseur = S.NumeroProfesseur;
    // The son's full record is written back with only its teacher changed, and each son has its
    // own guarded call.
    AppelGarde(&GetServiceService, [&](IServiceService& A) { A.Modifier(F, Fils); });
  }
}

// ---------------------------------------------------------------------------------------------

void TVerificateurMatiereMereDeSousService::Tester(Cardinal ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TypeService S;
  if (!LireService(ANumero, S) || S.GenreService != GS_SousMatiere) return;
  const auto* Services = static_cast<const TXiService*>(XiObj());
  // Both subjects are resolved by the table from the service numbers, so the sub-service is
  // compared with its direct father, even when that father is a part.
  if (Services->GetNumeroMatiere(ANumero) != Services->GetNumeroMatiere(Services->GetNumeroServicePere(ANumero)))
    AErreur = NouvelleErreur(u"La sous-matière n'existe pas dans la matière du service" + Libelle(ANumero));
}

void TVerificateurMatiereMereDeSousService::Corriger(Cardinal ANumero, TOptionsVerificationArticle& AOptions,
                                                     TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  AOptions.SetArret(true);
  // The repair is left to a shared function, and without a base nothing is done.
  if (TBaseXiDor* Base = GetBaseXiDor()) CorrigerSousMatiereDuSousService(*Base, ANumero);
}

// ---------------------------------------------------------------------------------------------

Cardinal TVerificateurPeriodeNotationDeSousService::ServiceDeReference(Cardinal ANumero) const {
  TypeService S, P;
  if (!LireService(ANumero, S) || S.GenreService != GS_SousMatiere) return 0;
  const auto* Services = static_cast<const TXiService*>(XiObj());
  Cardinal Pere = Services->GetNumeroServicePere(ANumero);
  if (LireService(Pere, P) && EstServicePartie(P)) Pere = Services->GetNumeroServicePere(Pere);
  return Pere;
}

void TVerificateurPeriodeNotationDeSousService::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                       TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  const Cardinal Pere = ServiceDeReference(ANumero);
  TBaseXiDor* Base = GetBaseXiDor();
  const TXiRelationPeriodeNotationService* Periodes = Base ? Base->Table<TXiRelationPeriodeNotationService>() : nullptr;
  if (Pere == 0 || !Periodes) return;
  TCardinalDynArray Liens = Periodes->GetListeRelationsDeService(ANumero);
  std::sort(Liens.begin(), Liens.end());
  for (Cardinal D : Liens) {
    const TypeRelationPeriodeNotationService Lien = Periodes->Lire(D);
    // Each of the sub-service's periods must also exist on the reference service, and be active
    // there if it is active here. An inactive period under an active one is accepted.
    const Cardinal R = Periodes->GetNumeroRelation(Lien.NumeroPeriodeNotation, Pere);
    if (R == 0)
      GenerationErreurStandard(u"Période de notation éronnée pour le sous service", ANumero, AErreur);
    else if (!Periodes->Lire(R).PeriodeActive && Lien.PeriodeActive)
      GenerationErreurStandard(u"Période active de notation differente de son service pour le sous service", ANumero,
                               AErreur);
  }
}

void TVerificateurPeriodeNotationDeSousService::Corriger(Cardinal ANumero, TOptionsVerificationArticle& AOptions,
                                                         TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  // Still faulty after its repair: the check goes no further on the service.
  if (AOptions.NombreCorrections > 1) {
    AOptions.SetArret(true);
    return;
  }
  // The reference service is worked out again rather than kept by Tester. The base and the table
  // are used directly, since Tester raises an error only after finding both.
  const Cardinal Pere = ServiceDeReference(ANumero);
  TBaseXiDor* Base = GetBaseXiDor();
  const TXiRelationPeriodeNotationService* Periodes = Base->Table<TXiRelationPeriodeNotationService>();
  TCardinalDynArray Liens = Periodes->GetListeRelationsDeService(ANumero);
  std::sort(Liens.begin(), Liens.end());
  for (Cardinal D : Liens) {
    TypeRelationPeriodeNotationService Lien = Periodes->Lire(D);
    const Cardinal R = Periodes->GetNumeroRelation(Lien.NumeroPeriodeNotation, Pere);
    if (R == 0) {
      // The sub-service's own link is the model, with just the service replaced. An active link
      // for period 3 thus gives the reference service an active link for period 3.
      Lien.NumeroService = Pere;
      Cardinal Cree = 0;
      GetServiceRelationPeriodeNotationService(Base->Services())->CreerSurModele(Lien, Cree);
    } else if (!Periodes->Lire(R).PeriodeActive && Lien.PeriodeActive) {
      // The repair goes upwards: the reference service's period is activated and the sub-service's
      // link is left as it was.
      GetServiceRelationPeriodeNotationService(Base->Services())->ModifierPeriodeActive(R, true);
    }
  }
}

// ---------------------------------------------------------------------------------------------

void TVerificateurServiceDeRattachement::Tester(Cardinal ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TypeService S, A;
  // Having no attached service is the normal case and ends the check.
  if (!LireServiceDeTable(XiObj(), ANumero, S) || S.IdentServiceRattachement == 0) return;
  const char16_t* Texte = nullptr;
  if (S.GenreService == GS_SousMatiere) {
    Texte = u"Le service possède un service de rattachement alors qu'il est un sous service.";
  } else if (EstServicePartie(S)) {
    // An ident that leads to no readable service raises nothing here; lost references of this
    // field fall to the Efface corrector declared above.
    if (LireServiceDeTable(XiObj(), XiObj()->NumeroDeIdent(S.IdentServiceRattachement), A)) {
      // A part may be attached only to a whole-class subject service. The group is tested first,
      // so a sub-service in a group gets the first message.
      if (A.NumeroGroupe != 0) Texte = u"Le service rattaché au service n'est pas un service en classe entière.";
      else if (A.GenreService == GS_SousMatiere) Texte = u"Le service rattaché au service est un sous service.";
    }
  } else {
    Texte = u"Le service possède un service de rattachement alors qu'il n'est pas un service partie.";
  }
  if (Texte) GenerationErreurStandard(Texte, ANumero, AErreur);
}

void TVerificateurServiceDeRattachement::CorrigerArticle(void* AArticle) {
  // Whichever rule was broken, the remedy is to drop the attachment. Only the record in memory is
  // changed, with no service call made here.
  static_cast<TypeService*>(AArticle)->IdentServiceRattachement = 0;
}

QV_VERIFICATEUR_TABLE(TVerificateurService, TXiService)

}  // namespace qv
