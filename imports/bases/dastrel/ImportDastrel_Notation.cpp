// The importers of what a teacher grades in the teacher edition: the appraisals per period and
// per year, the students' bonuses, the general coefficients and the grading periods' settings. Each checks in the served base that the owner teaches the service
// concerned (or holds the class-teacher right concerned) and that the period is not closed; what
// fails these checks is left out without a message and without a pair, so that nothing depending
// on it is merged either.
#include "core/base/Chaines.h"
#include "core/base/Format.h"
#include "core/serial/Erreur.h"
#include "imports/bases/dastrel/ImportDastrelNotation.h"
#include "school/services/assessment/ServiceAppreciation.interface.h"
#include "school/services/assessment/ServiceAppreciationAnnuelle.interface.h"
#include "school/services/assessment/ServiceCoefficientGeneral.interface.h"
#include "school/services/assessment/ServiceDevoir.interface.h"
#include "school/services/assessment/ServiceNoteDEleve.interface.h"
#include "school/services/assessment/ServiceRelationDevoirService.interface.h"
#include "school/services/assessment/ServiceRelationEleveService.interface.h"
#include "school/services/assessment/ServiceRelationPeriodeNotationClasse.interface.h"
#include "school/services/assessment/ServiceRelationPeriodeNotationService.interface.h"
#include "school/tables/assessment/Requetes_CalculMoyenne.h"
#include "school/tables/assessment/Requetes_ServiceNotation.h"
#include "school/tables/assessment/TableDor_Appreciation.h"
#include "school/tables/assessment/TableDor_AppreciationAnnuelle.h"
#include "school/tables/assessment/TableDor_CoefficientGeneral.h"
#include "school/tables/assessment/TableDor_Devoir.h"
#include "school/tables/assessment/TableDor_NoteDEleve.h"
#include "school/tables/assessment/TableDor_RelationDevoirService.h"
#include "school/tables/assessment/TableDor_JeuCoefficient.h"
#include "school/tables/assessment/TableDor_Simulation.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_MetaMatiere.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/assessment/TableDor_RelationEleveService.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationClasse.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationService.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "tables/TableDor.h"

namespace qv {

namespace fusion_dastrel {

Cardinal Traduit(TTranslateurCle& ATranslateur, const TClasse& AClasse, Cardinal ASource) {
  Cardinal D = 0;
  if (ASource == 0 || !ATranslateur.Traduire(AClasse.NomClasse(), ASource, D)) return 0;
  return D;
}

void VerifierProprietaire(const TImportDastrelTable& I) {
  if (I.Contexte().FNumeroProprietaire == 0)
    throw EResultat(TRef<IResultat>(Construire<TErreur>(true, String(u"Professeur propriétaire de la base dastrel non trouvé"))));
}

bool NotesClotureesPourClassesDuService(TImportDastrelTable& I, Cardinal APeriode, Cardinal AService) {
  const auto* LServices = I.GetBase()->ChercherTable<TXiService>();
  const auto* LPeriodesClasses = I.GetBase()->ChercherTable<TXiRelationPeriodeNotationClasse>();
  TypeService S{};
  if (!LServices || !LPeriodesClasses || !LServices->LireArticle(AService, S)) return false;
  if (S.NumeroClasse != 0) return LPeriodesClasses->EstNoteCloturee(APeriode, S.NumeroClasse);
  if (S.NumeroGroupe == 0) return false;
  for (Cardinal LFils : LServices->GetListeServicesFils(AService)) {
    const Cardinal LClasse = LServices->GetNumeroClasse(LFils);
    if (LClasse != 0 && LPeriodesClasses->EstNoteCloturee(APeriode, LClasse)) return true;
  }
  return false;
}

bool EstProfesseurDuServiceServi(TImportDastrelTable& I, Cardinal AService) {
  const auto* LServices = I.GetBase()->ChercherTable<TXiService>();
  return AService != 0 && LServices && LServices->ArticleExiste(AService) &&
         LServices->EstProfesseurDuService(AService, I.Contexte().FNumeroProprietaire);
}

bool PeriodeConvientALaClasse(TImportDastrelTable& I, Cardinal AClasse, Cardinal APeriode, TypeGenreNotation& AGenre) {
  AGenre = TypeGenreNotation::Aucun;
  const auto* LClasses = I.GetBase()->ChercherTable<TXiClasse>();
  const auto* LPeriodes = I.GetBase()->ChercherTable<TXiPeriodeNotation>();
  TypeClasse C{};
  if (APeriode == 0 || !LClasses || !LPeriodes || !LClasses->LireSiExiste(AClasse, C)) return true;
  AGenre = C.GenreNotation;
  const TypeGenrePeriodeNotation G = LPeriodes->GetGenrePeriodePredefinie(APeriode);
  if (G == pnUtilisateur) return true;
  switch (AGenre) {
    case TypeGenreNotation::Trimestrielle:
      return G <= pnTrimestre3;
    case TypeGenreNotation::Semestrielle:
      return G == pnSemestre1 || G == pnSemestre2;
    case TypeGenreNotation::Annuelle:
      return G == pnAnnuelle;
    default:
      return true;
  }
}

bool PeriodeConvientAuService(TImportDastrelTable& I, Cardinal AService, Cardinal APeriode, TypeGenreNotation& AGenre) {
  const auto* LServices = I.GetBase()->ChercherTable<TXiService>();
  return PeriodeConvientALaClasse(I, LServices ? LServices->GetNumeroClasse(AService) : 0, APeriode, AGenre);
}

void AjouterAvertissement(TRef<IResultat>& AResultat, const String& AMessage) {
  if (!AResultat) AResultat = Avertissement(String());
  AResultat->AjouterResultat(Avertissement(AMessage).get());
}

Cardinal EleveServi(TImportDastrelTable& I, TXiClientServeur_* ASource, const char16_t* AChamp, const void* AArticle) {
  return ServiParReference<TXiEleve, TypeEleve>(I, ASource, AChamp, AArticle, [](const TypeEleve& S, const TypeEleve& D) {
    return !ChainesDifferentesSansCasseNiAccents(S.Nom, D.Nom) && !ChainesDifferentesSansCasseNiAccents(S.Prenom, D.Prenom) &&
           S.InfoNaissance.Date == D.InfoNaissance.Date;
  });
}

Cardinal PeriodeServie(TImportDastrelTable& I, TXiClientServeur_* ASource, const char16_t* AChamp, const void* AArticle) {
  return ServiParReference<TXiPeriodeNotation, TypePeriodeNotation>(
      I, ASource, AChamp, AArticle,
      [](const TypePeriodeNotation& S, const TypePeriodeNotation& D) { return !ChainesDifferentesSansCasseNiAccents(S.Libelle, D.Libelle); });
}

Cardinal ServiceServiParContenu(TImportDastrelTable& I, Cardinal ANumeroDastrel) {
  Cardinal LServi = 0;
  if (ANumeroDastrel != 0)
    if (TComparateurBasesImportDastrel* C = I.Comparateurs())
      if (TComparateurTableXiImportDastrel* LComp = C->GetComparateur(TXiService::Classe())) {
        TRef<IErreur> LErreur;
        LComp->RechercheDepuisNumero(ANumeroDastrel, LServi, LErreur);
      }
  return LServi;
}

}  // namespace fusion_dastrel

namespace {

using namespace fusion_dastrel;

// The rank of an appraisal that carries the class's trend rather than a text.
constexpr Cardinal cRangEvolution = 8;

// ---------------------------------------------------------------------------------------------
// Appraisals per period

class TImportDastrelAppreciation : public TImportDastrelTable {
 public:
  using TImportDastrelTable::TImportDastrelTable;

  TRef<IResultat> ImportDepuisDastrel(TXiClientServeur_* ASource, Cardinal ANumero, const void*, TTranslateurCle& ATranslateur) override {
    TRef<IResultat> LResultat;
    try {
      VerifierProprietaire(*this);
      TypeAppreciation A = LireSource<TypeAppreciation>(*this, ASource, ANumero);
      A.NumeroEleve = Traduit(ATranslateur, TXiEleve::Classe(), A.NumeroEleve);
      A.NumeroClasse = Traduit(ATranslateur, TXiClasse::Classe(), A.NumeroClasse);
      A.NumeroService = Traduit(ATranslateur, TXiService::Classe(), A.NumeroService);
      A.NumeroPeriodeNotation = Traduit(ATranslateur, TXiPeriodeNotation::Classe(), A.NumeroPeriodeNotation);
      // An appraisal must belong to a class of the served base.
      if (A.NumeroClasse == 0 || !PeutImporter(A.NumeroClasse, A.NumeroService, A.NumeroPeriodeNotation)) return {};
      // A period outside the class's grading rhythm is reported; the appraisal is merged all the same.
      TypeGenreNotation LGenre = TypeGenreNotation::Aucun;
      if (!PeriodeConvientALaClasse(*this, A.NumeroClasse, A.NumeroPeriodeNotation, LGenre))
        LResultat = Avertissement(Format(u"Alerte : Incohérence des genres notations de la classe pour l'appréciation : GenreNotation %s, "
                                         u"NumeroPeriode = %d",
                                         {LibelleGenreNotation(LGenre), A.NumeroPeriodeNotation}));
      const auto* LTable = static_cast<const TXiAppreciation*>(GetXiObjDest());
      Cardinal LNumero = LTable->GetNumeroAppreciation(A.NumeroEleve, A.NumeroClasse, A.NumeroService, A.NumeroPeriodeNotation, A.Rang);
      TRef<IServiceAppreciation> LService = GetServiceAppreciation(GetListeProxies());
      if (LNumero != 0) {
        if (A.Rang == cRangEvolution)
          LService->ModifierEvolution(LNumero, A.Evolution);
        else
          LService->ModifierIntitule(LNumero, A.Intitule);
      } else {
        const String LTexte = A.Rang == cRangEvolution ? ChaineDeEvolution(A.Evolution) : A.Intitule;
        LService->Creer(A.NumeroEleve, A.NumeroClasse, A.NumeroService, A.Rang, A.NumeroPeriodeNotation, LTexte, LNumero);
      }
      ATranslateur.AjouterCorrespondance(GetXiClassName(), ANumero, LNumero);
    } catch (const EResultat& E) {
      // This importer keeps its failures to itself: the merge goes on with the next article.
      LResultat = Construire<TErreur>(true, E.Message());
    } catch (const Exception& E) {
      LResultat = Construire<TErreur>(true, E.Message());
    }
    return LResultat;
  }

  TRef<IResultat> SupprimerArticleImportDastrel(TXiClientServeur_* ASource, const void* AArticle) override {
    if (!AArticle) return {};
    return SuppressionGarde([&]() -> TRef<IResultat> {
      VerifierProprietaire(*this);
      const TypeAppreciation& A = EnregistrementDastrel<TypeAppreciation>(AArticle);
      const Cardinal LEleve = EleveServi(*this, ASource, u"NumeroEleve", AArticle);
      const Cardinal LClasse = ServiParReference<TXiClasse, TypeClasse>(*this, ASource, u"NumeroClasse", AArticle,
                                                                       [](const TypeClasse& S, const TypeClasse& D) {
                                                                         return !ChainesDifferentesSansCasseNiAccents(S.Nom, D.Nom);
                                                                       });
      const Cardinal LPeriode = PeriodeServie(*this, ASource, u"NumeroPeriodeNotation", AArticle);
      const Cardinal LServiceServi = ServiceServiParContenu(*this, A.NumeroService);
      // A reference the served base does not hold leaves the appraisal where it is.
      const bool LReferencesTrouvees = LEleve != 0 || A.NumeroEleve == 0;
      const bool LServiceTrouve = LServiceServi != 0 || A.NumeroService == 0;
      const bool LPeriodeTrouvee = LPeriode != 0 || A.NumeroPeriodeNotation == 0;
      Cardinal LNumero = 0;
      if (LClasse != 0 && LReferencesTrouvees && LServiceTrouve && LPeriodeTrouvee) {
        if (!PeutImporter(LClasse, LServiceServi, LPeriode)) return {};
        LNumero = static_cast<const TXiAppreciation*>(GetXiObjDest())->GetNumeroAppreciation(LEleve, LClasse, LServiceServi, LPeriode, A.Rang);
      }
      if (LNumero != 0) {
        GetServiceAppreciation(GetListeProxies())->Supprimer(LNumero);
        return {};
      }
      return Avertissement(
          Format(u"Article à supprimer non trouvé. Table %s, article [NumeroEleve = %d, NumeroClasse = %d, NumeroService = %d, "
                 u"NumeroPeriode = %d, Rang = %d]",
                 {GetXiClassName(), LEleve, LClasse, LServiceServi, LPeriode, A.Rang}));
    });
  }

 private:
  // A service's appraisal: the owner teaches it or may change the other teachers'; never in a
  // period whose appraisals are closed for the class; a general one (service 0) needs the right
  // to enter general appraisals in the teacher edition.
  bool PeutImporter(Cardinal AClasse, Cardinal AService, Cardinal APeriode) {
    const TContexteImportDastrel& C = Contexte();
    if (AService != 0 && !EstProfesseurDuServiceServi(*this, AService) && !C.FProprietaireModifAppAutresProfsDastrel) return false;
    if (const auto* LPeriodesClasses = GetBase()->ChercherTable<TXiRelationPeriodeNotationClasse>())
      if (APeriode != 0 && LPeriodesClasses->EstAppCloturee(APeriode, AClasse)) return false;
    if (AService == 0 && !C.FProprietaireSaisieAppGeneraleDastrel) return false;
    return true;
  }
};

// ---------------------------------------------------------------------------------------------
// Students' bonuses in a service's grading period

class TImportDastrelRelationEleveService : public TImportDastrelTable {
 public:
  using TImportDastrelTable::TImportDastrelTable;

  // The bonus of the served student matched by record, in the served link of the period of the
  // same label and of the service's counterpart by content; only in a service the owner teaches,
  // whose marks are open in that period.
  TRef<IResultat> SupprimerArticleImportDastrel(TXiClientServeur_* ASource, const void* AArticle) override {
    if (!AArticle) return {};
    return SuppressionGarde([&]() -> TRef<IResultat> {
      VerifierProprietaire(*this);
      const TypeRelationEleveService& R = EnregistrementDastrel<TypeRelationEleveService>(AArticle);
      const Cardinal LEleve = EleveServi(*this, ASource, u"NumeroEleve", AArticle);
      bool LExiste = false;
      TXiClientServeur_* LLiensDastrel =
          ASource ? ASource->TableReferencee(u"NumeroRelationPeriodeNotationService", AArticle, LExiste) : nullptr;
      TypeRelationPeriodeNotationService LDastrel{};
      Cardinal LLien = 0;
      if (LLiensDastrel && R.NumeroRelationPeriodeNotationService != 0 &&
          LLiensDastrel->Descripteur().FInfoType == TArticle<TypeRelationPeriodeNotationService>::Descripteur().FInfoType &&
          LLiensDastrel->LireArticle(R.NumeroRelationPeriodeNotationService, &LDastrel)) {
        const Cardinal LPeriode = PeriodeServie(*this, LLiensDastrel, u"NumeroPeriodeNotation", &LDastrel);
        const Cardinal LService = ServiceServiParContenu(*this, LDastrel.NumeroService);
        const auto* LLiens = GetBase()->ChercherTable<TXiRelationPeriodeNotationService>();
        if (LService != 0 && (LPeriode != 0 || LDastrel.NumeroPeriodeNotation == 0) && LLiens) {
          if (!EstProfesseurDuServiceServi(*this, LService)) return {};
          auto* LBase = dynamic_cast<TBaseXiDor*>(GetBase());
          const TRequetesServiceNotation* LNotation = LBase ? LBase->Requetes<TRequetesServiceNotation>() : nullptr;
          if (LNotation && LNotation->EstNoteClotureePourService(LPeriode, LService)) return {};
          LLien = LLiens->GetNumeroRelation(LPeriode, LService);
        }
      }
      const Cardinal LNumero = LEleve != 0 && LLien != 0 ? Chercher(LEleve, LLien) : 0;
      if (LNumero != 0) {
        GetServiceRelationEleveService(GetListeProxies())->Supprimer(LNumero);
        return {};
      }
      return Avertissement(Format(u"Article à supprimer non trouvé. Table %s, article [NumeroEleve = %d, NumeroRelationPeriodeService = %d]",
                                  {GetXiClassName(), LEleve, LLien}));
    });
  }

  TRef<IResultat> ImportDepuisDastrel(TXiClientServeur_* ASource, Cardinal ANumero, const void*, TTranslateurCle& ATranslateur) override {
    return ImportGarde([&]() -> TRef<IResultat> {
      TRef<IResultat> LResultat;
      VerifierProprietaire(*this);
      TypeRelationEleveService R = LireSource<TypeRelationEleveService>(*this, ASource, ANumero);
      // A real mark above the scale is lowered to it; the special codes are kept as they are.
      if (auto* LBase = dynamic_cast<TBaseXiDor*>(GetBase()))
        if (const TRequetesCalculMoyenne* LCalcul = LBase->Requetes<TRequetesCalculMoyenne>())
          if (const TypeNote LBareme = LCalcul->GetBareme(); LBareme != 0 && EstValeurNote(R.Bonus) && R.Bonus > LBareme)
            R.Bonus = LBareme;
      R.NumeroEleve = Traduit(ATranslateur, TXiEleve::Classe(), R.NumeroEleve);
      R.NumeroRelationPeriodeNotationService =
          Traduit(ATranslateur, TXiRelationPeriodeNotationService::Classe(), R.NumeroRelationPeriodeNotationService);
      if (!PeutImporter(R.NumeroRelationPeriodeNotationService)) return {};
      const Cardinal LTrouve = Chercher(R.NumeroEleve, R.NumeroRelationPeriodeNotationService);
      Cardinal LNumero = LTrouve;
      TRef<IServiceRelationEleveService> LService = GetServiceRelationEleveService(GetListeProxies());
      try {
        if (LTrouve != 0)
          LService->ModifierBonus(LTrouve, R.Bonus);
        else if (R.NumeroEleve != 0)
          LService->Creer(R.NumeroEleve, R.NumeroRelationPeriodeNotationService, R.Bonus, LNumero);
      } catch (const EResultat&) {
        throw;
      } catch (const Exception& E) {
        LResultat = Construire<TErreur>(true, E.Message());
      }
      ATranslateur.AjouterCorrespondance(GetXiClassName(), ANumero, LNumero);
      return LResultat;
    });
  }

 private:
  // A bonus outside any service period passes; otherwise the owner teaches the service and its
  // marks are open in that period.
  bool PeutImporter(Cardinal ALien) {
    if (ALien == 0) return true;
    const auto* LLiens = GetBase()->ChercherTable<TXiRelationPeriodeNotationService>();
    TypeRelationPeriodeNotationService L{};
    if (!LLiens || !LLiens->LireSiExiste(ALien, L)) return false;
    if (!EstProfesseurDuServiceServi(*this, L.NumeroService)) return false;
    auto* LBase = dynamic_cast<TBaseXiDor*>(GetBase());
    const TRequetesServiceNotation* LNotation = LBase ? LBase->Requetes<TRequetesServiceNotation>() : nullptr;
    return !LNotation || !LNotation->EstNoteClotureePourService(L.NumeroPeriodeNotation, L.NumeroService);
  }

  Cardinal Chercher(Cardinal AEleve, Cardinal ALien) const {
    const auto* LTable = static_cast<const TXiRelationEleveService*>(GetXiObjDest());
    for (Cardinal N : LTable->GetListeRelationsDEleve(AEleve))
      if (LTable->Lire(N).NumeroRelationPeriodeNotationService == ALien) return N;
    return 0;
  }
};

// ---------------------------------------------------------------------------------------------
// A class's grading periods: only an existing link, open for marks, of a class the owner is a
// principal teacher of, gets its rounding and coefficient; a link is never created.

class TImportDastrelRelationPeriodeNotationClasse : public TImportDastrelTable {
 public:
  using TImportDastrelTable::TImportDastrelTable;

  TRef<IResultat> ImportDepuisDastrel(TXiClientServeur_* ASource, Cardinal ANumero, const void*, TTranslateurCle& ATranslateur) override {
    return ImportGarde([&]() -> TRef<IResultat> {
      TRef<IResultat> LResultat;
      VerifierProprietaire(*this);
      const TypeRelationPeriodeNotationClasse R = LireSource<TypeRelationPeriodeNotationClasse>(*this, ASource, ANumero);
      const Cardinal LClasse = Traduit(ATranslateur, TXiClasse::Classe(), R.NumeroClasse);
      const Cardinal LPeriode = Traduit(ATranslateur, TXiPeriodeNotation::Classe(), R.NumeroPeriodeNotation);
      const auto* LTable = static_cast<const TXiRelationPeriodeNotationClasse*>(GetXiObjDest());
      const auto* LClasses = GetBase()->ChercherTable<TXiClasse>();
      const Cardinal LLien = LClasse != 0 ? LTable->GetNumeroRelation(LClasse, LPeriode) : 0;
      if (LLien == 0 || !LClasses || !LClasses->EstProfPrincipal(LClasse, Contexte().FNumeroProprietaire, 0)) return {};
      if (LPeriode != 0 && LTable->EstNoteCloturee(LPeriode, LClasse)) return {};
      TRef<IServiceRelationPeriodeNotationClasse> LService = GetServiceRelationPeriodeNotationClasse(GetListeProxies());
      LResultat = AppelTitre(u"Echec de modification du champ Arrondi", [&] { LService->ModifierArrondi(LLien, R.Arrondi); });
      if (!LResultat)
        LResultat = AppelTitre(u"Echec de modification du champ Coefficient", [&] { LService->ModifierCoefficient(LLien, R.Coefficient); });
      if (!LResultat) ATranslateur.AjouterCorrespondance(GetXiClassName(), ANumero, LLien);
      return LResultat;
    });
  }
};

// ---------------------------------------------------------------------------------------------
// A service's grading periods: of a service the owner teaches, in a period open for its marks
// (or none); found, it takes the teacher-edition settings, else it is created from them.

class TImportDastrelRelationPeriodeNotationService : public TImportDastrelTable {
 public:
  using TImportDastrelTable::TImportDastrelTable;

  TRef<IResultat> ImportDepuisDastrel(TXiClientServeur_* ASource, Cardinal ANumero, const void*, TTranslateurCle& ATranslateur) override {
    return ImportGarde([&]() -> TRef<IResultat> {
      TRef<IResultat> LResultat;
      VerifierProprietaire(*this);
      TypeRelationPeriodeNotationService R = LireSource<TypeRelationPeriodeNotationService>(*this, ASource, ANumero);
      R.NumeroService = Traduit(ATranslateur, TXiService::Classe(), R.NumeroService);
      R.NumeroPeriodeNotation = Traduit(ATranslateur, TXiPeriodeNotation::Classe(), R.NumeroPeriodeNotation);
      // A period the service is not active in yet counts as closed when it is for its classes.
      const bool LAutorise = EstProfesseurDuServiceServi(*this, R.NumeroService) &&
                             (R.NumeroPeriodeNotation == 0 ||
                              !NotesClotureesPourClassesDuService(*this, R.NumeroPeriodeNotation, R.NumeroService));
      const auto* LTable = static_cast<const TXiRelationPeriodeNotationService*>(GetXiObjDest());
      Cardinal LNumero = LTable->GetNumeroRelation(R.NumeroPeriodeNotation, R.NumeroService);
      const bool LTrouve = LNumero != 0;
      if (LAutorise) {
        TRef<IServiceRelationPeriodeNotationService> LService = GetServiceRelationPeriodeNotationService(GetListeProxies());
        if (LTrouve) {
          R.Ident = LTable->Lire(LNumero).Ident;
          LService->Modifier(LNumero, R);
        } else {
          LService->CreerSurModele(R, LNumero);
        }
      }
      if (LAutorise || LTrouve) ATranslateur.AjouterCorrespondance(GetXiClassName(), ANumero, LNumero);
      return LResultat;
    });
  }
};

// ---------------------------------------------------------------------------------------------
// Yearly appraisals: of a student of the served base, for a service the owner teaches, or any
// with his teacher-mode right to change the other teachers' appraisals.

class TImportDastrelAppreciationAnnuelle : public TImportDastrelTable {
 public:
  using TImportDastrelTable::TImportDastrelTable;

  // The served student matched by record, the level of the same built-in rank (else of the same
  // label), the meta-subject of the same label and the service's counterpart by content.
  TRef<IResultat> SupprimerArticleImportDastrel(TXiClientServeur_* ASource, const void* AArticle) override {
    if (!AArticle) return {};
    return SuppressionGarde([&]() -> TRef<IResultat> {
      VerifierProprietaire(*this);
      const TypeAppreciationAnnuelle& A = EnregistrementDastrel<TypeAppreciationAnnuelle>(AArticle);
      const Cardinal LEleve = EleveServi(*this, ASource, u"NumeroEleve", AArticle);
      const Cardinal LNiveau = NiveauServi(ASource, AArticle);
      const Cardinal LMeta = ServiParReference<TXiMetaMatiere, TypeMetaMatiere>(
          *this, ASource, u"NumeroMetaMatiere", AArticle,
          [](const TypeMetaMatiere& S, const TypeMetaMatiere& D) { return !ChainesDifferentesSansCasseNiAccents(S.Libelle, D.Libelle); });
      const Cardinal LService = ServiceServiParContenu(*this, A.NumeroService);
      const bool LTrouves = LEleve != 0 && (LNiveau != 0 || A.NumeroNiveau == 0) && (LMeta != 0 || A.NumeroMetaMatiere == 0) &&
                            (LService != 0 || A.NumeroService == 0);
      Cardinal LNumero = 0;
      if (LTrouves) {
        if (!PeutImporter(LEleve, LService)) return {};
        LNumero = Chercher(LEleve, LNiveau, LMeta, LService);
      }
      if (LNumero != 0) {
        GetServiceAppreciationAnnuelle(GetListeProxies())->Supprimer(LNumero);
        return {};
      }
      return Avertissement(Format(u"Article à supprimer non trouvé. Table %s, article [NumeroEleve = %d, NumeroNiveau = %d, "
                                  u"NumeroMetaMatiere = %d, NumeroService = %d]",
                                  {GetXiClassName(), LEleve, LNiveau, LMeta, LService}));
    });
  }

  TRef<IResultat> ImportDepuisDastrel(TXiClientServeur_* ASource, Cardinal ANumero, const void*, TTranslateurCle& ATranslateur) override {
    return ImportGarde([&]() -> TRef<IResultat> {
      TRef<IResultat> LResultat;
      VerifierProprietaire(*this);
      TypeAppreciationAnnuelle A = LireSource<TypeAppreciationAnnuelle>(*this, ASource, ANumero);
      A.NumeroEleve = Traduit(ATranslateur, TXiEleve::Classe(), A.NumeroEleve);
      A.NumeroNiveau = Traduit(ATranslateur, TXiNiveau::Classe(), A.NumeroNiveau);
      A.NumeroMetaMatiere = Traduit(ATranslateur, TXiMetaMatiere::Classe(), A.NumeroMetaMatiere);
      A.NumeroService = Traduit(ATranslateur, TXiService::Classe(), A.NumeroService);
      if (!PeutImporter(A.NumeroEleve, A.NumeroService)) return {};
      const auto* LTable = static_cast<const TXiAppreciationAnnuelle*>(GetXiObjDest());
      Cardinal LNumero = Chercher(A.NumeroEleve, A.NumeroNiveau, A.NumeroMetaMatiere, A.NumeroService);
      TRef<IServiceAppreciationAnnuelle> LService = GetServiceAppreciationAnnuelle(GetListeProxies());
      if (LNumero != 0) {
        TypeAppreciationAnnuelle S = LTable->Lire(LNumero);
        S.Prioritaire = A.Prioritaire;
        S.Libelle = A.Libelle;
        LService->Modifier(LNumero, S);
      } else {
        LService->Creer(A.NumeroEleve, A.NumeroMetaMatiere, A.NumeroNiveau, A.NumeroService, A.Libelle, LNumero);
      }
      ATranslateur.AjouterCorrespondance(GetXiClassName(), ANumero, LNumero);
      return LResultat;
    });
  }

 private:
  // A student of the served base, for a service the owner teaches or with his teacher-mode right
  // over the other teachers' appraisals.
  bool PeutImporter(Cardinal AEleve, Cardinal AService) {
    const auto* LEleves = GetBase()->ChercherTable<TXiEleve>();
    if (AEleve == 0 || !LEleves || !LEleves->ArticleExiste(AEleve)) return false;
    return EstProfesseurDuServiceServi(*this, AService) || Contexte().FProprietaireModifAppAutresProfs;
  }

  Cardinal Chercher(Cardinal AEleve, Cardinal ANiveau, Cardinal AMeta, Cardinal AService) const {
    const auto* LTable = static_cast<const TXiAppreciationAnnuelle*>(GetXiObjDest());
    for (Cardinal N : LTable->GetListeAppreciationsAnnuellesDEleve(AEleve)) {
      const TypeAppreciationAnnuelle S = LTable->Lire(N);
      if (S.NumeroNiveau == ANiveau && S.NumeroMetaMatiere == AMeta && S.NumeroService == AService) return N;
    }
    return 0;
  }

  // The served level of the teacher-edition level's built-in rank (1 to 7); a level of the
  // users' own by its label.
  Cardinal NiveauServi(TXiClientServeur_* ASource, const void* AArticle) {
    bool LExiste = false;
    const TXiClientServeur_* LNiveauxDastrel = ASource ? ASource->TableReferencee(u"NumeroNiveau", AArticle, LExiste) : nullptr;
    const auto* LNiveaux = GetBase()->ChercherTable<TXiNiveau>();
    const Cardinal LNumero = EnregistrementDastrel<TypeAppreciationAnnuelle>(AArticle).NumeroNiveau;
    TypeNiveau N{};
    if (LNumero == 0 || !LNiveauxDastrel || !LNiveaux || LNiveauxDastrel->Descripteur().FInfoType != LNiveaux->Descripteur().FInfoType ||
        !LNiveauxDastrel->LireArticle(LNumero, &N))
      return 0;
    const Integer LRang = static_cast<Integer>(N.OrigineCreation);
    if (LRang >= 1 && LRang <= 7) return LNiveaux->NiveauDOrigine(LRang);
    return LNiveaux->ChercherParLibelleNonVide(N.Libelle);
  }
};

// ---------------------------------------------------------------------------------------------
// General coefficients: only those of the owner's own simulations.

class TImportDastrelCoefficientGeneral : public TImportDastrelTable {
 public:
  using TImportDastrelTable::TImportDastrelTable;

  TRef<IResultat> ImportDepuisDastrel(TXiClientServeur_* ASource, Cardinal ANumero, const void*, TTranslateurCle& ATranslateur) override {
    return ImportGarde([&]() -> TRef<IResultat> {
      TRef<IResultat> LResultat;
      VerifierProprietaire(*this);
      TypeCoefficientGeneral C = LireSource<TypeCoefficientGeneral>(*this, ASource, ANumero);
      C.NumeroMatiere = Traduit(ATranslateur, TXiMatiere::Classe(), C.NumeroMatiere);
      C.NumeroSimulation = Traduit(ATranslateur, TXiSimulation::Classe(), C.NumeroSimulation);
      C.NumeroJeuCoefficient = Traduit(ATranslateur, TXiJeuCoefficient::Classe(), C.NumeroJeuCoefficient);
      C.NumeroClasse = Traduit(ATranslateur, TXiClasse::Classe(), C.NumeroClasse);
      C.NumeroPeriodeNotation = Traduit(ATranslateur, TXiPeriodeNotation::Classe(), C.NumeroPeriodeNotation);
      const auto* LSimulations = GetBase()->ChercherTable<TXiSimulation>();
      TypeSimulation LSimulation{};
      if (C.NumeroSimulation == 0 || !LSimulations || !LSimulations->LireSiExiste(C.NumeroSimulation, LSimulation) ||
          LSimulation.NumeroProfesseur != Contexte().FNumeroProprietaire)
        return {};
      const auto* LTable = static_cast<const TXiCoefficientGeneral*>(GetXiObjDest());
      Cardinal LNumero = 0;
      for (Cardinal N : LTable->GetListeCoefficientsDeSimulation(C.NumeroSimulation)) {
        const TypeCoefficientGeneral S = LTable->Lire(N);
        if (S.NumeroMatiere == C.NumeroMatiere && S.NumeroJeuCoefficient == C.NumeroJeuCoefficient && S.NumeroClasse == C.NumeroClasse &&
            S.NumeroPeriodeNotation == C.NumeroPeriodeNotation)
          LNumero = N;
      }
      TRef<IServiceCoefficientGeneral> LService = GetServiceCoefficientGeneral(GetListeProxies());
      try {
        if (LNumero != 0)
          LService->ModifierValeurCoefficient(LNumero, C.Coefficient);
        else
          LService->Creer(C.NumeroMatiere, C.NumeroSimulation, C.NumeroJeuCoefficient, C.NumeroClasse, C.Coefficient,
                          C.NumeroPeriodeNotation, LNumero);
      } catch (const EResultat&) {
        throw;
      } catch (const Exception& E) {
        LResultat = Construire<TErreur>(true, E.Message());
      }
      ATranslateur.AjouterCorrespondance(GetXiClassName(), ANumero, LNumero);
      return LResultat;
    });
  }
};

// ---------------------------------------------------------------------------------------------
// Tests: of a service the owner teaches. A test the teacher changed replaces the served one
// when none of its marks are closed: the served one is emptied of what lies in open periods and
// made again only when no service link is left. An unchanged test keeps the server's, and no
// pair is recorded, so that its marks and links from the teacher edition are left out too.

class TImportDastrelDevoir : public TImportDastrelTable {
 public:
  using TImportDastrelTable::TImportDastrelTable;

  // The served test of a test the teacher deleted, found as the merge finds a test's counterpart
  // in a service the owner teaches, is emptied of what lies in open periods.
  TRef<IResultat> SupprimerArticleImportDastrel(TXiClientServeur_* ASource, const void* AArticle) override {
    if (!AArticle) return {};
    try {
      VerifierProprietaire(*this);
      const TypeDevoir& D = EnregistrementDastrel<TypeDevoir>(AArticle);
      bool LExiste = false;
      const TXiClientServeur_* LServicesDastrel = ASource ? ASource->TableReferencee(u"NumeroService", AArticle, LExiste) : nullptr;
      if (D.NumeroService == 0 || !LServicesDastrel || !LServicesDastrel->ArticleExiste(D.NumeroService))
        return TRef<IResultat>(
            Construire<TErreur>(true, Format(u"Référence du service numéro %d non trouvée dans la base dastrel", {D.NumeroService})));
      const Cardinal LService = ServiceServiParContenu(*this, D.NumeroService);
      if (LService == 0) return Avertissement(Format(u"Service non trouvé dans Veltrac : [NumeroService dans dastrel = %d]", {D.NumeroService}));
      if (!EstProfesseurDuServiceServi(*this, LService))
        return Avertissement(Format(u"Le professeur Numero %d n'enseigne pas dans le service (Numero = %d)",
                                    {Contexte().FNumeroProprietaire, LService}));
      const Cardinal LServi = Contrepartie(D);
      if (LServi == 0 || !DuProprietaire(LServi)) return Avertissement(String(u"Devoir à supprimer non trouvé"));
      SupprimerDevoirSiPossible(LServi);
      return {};
    } catch (const EResultat&) {
      throw;
    } catch (const Exception& E) {
      return TRef<IResultat>(Construire<TErreur>(true, E.Message()));
    }
  }

  TRef<IResultat> ImportDepuisDastrel(TXiClientServeur_* ASource, Cardinal ANumero, const void*, TTranslateurCle& ATranslateur) override {
    return ImportGarde([&]() -> TRef<IResultat> {
      TRef<IResultat> LResultat;
      VerifierProprietaire(*this);
      TypeDevoir D = LireSource<TypeDevoir>(*this, ASource, ANumero);
      Cardinal S = 0;
      if (D.NumeroService != 0 && !ATranslateur.Traduire(TXiService::Classe().NomClasse(), D.NumeroService, S)) return {};
      const Cardinal LServi = Contrepartie(D);
      const bool LAutorise = S != 0 && EstProfesseurDuServiceServi(*this, S);
      if (!LAutorise || !DuProprietaire(LServi)) return {};
      bool LCreer = LServi == 0;
      if (LServi != 0) {
        if (NotationCloturee(LServi) || !D.ModificationClient) return {};
        LCreer = SupprimerDevoirSiPossible(LServi);
      }
      if (!LCreer) return {};
      D.NumeroService = S;
      D.ModificationClient = true;
      Cardinal LNumero = 0;
      GetServiceDevoir(GetListeProxies())->CreerSurModele(D, LNumero);
      ATranslateur.AjouterCorrespondance(GetXiClassName(), ANumero, LNumero);
      return LResultat;
    });
  }

 private:
  // The served test of the same GUID; else the first of the same creation date, by service,
  // only among the tests of the services the owner teaches: another teacher's
  // test of the same instant is never taken for his.
  Cardinal Contrepartie(const TypeDevoir& D) {
    const auto* LTable = static_cast<const TXiDevoir*>(GetXiObjDest());
    Cardinal LParDate = 0, LServiceParDate = 0;
    for (Cardinal N : LTable->ListeNumeros()) {
      const TypeDevoir A = LTable->Lire(N);
      if (A.IdentifiantGUID == D.IdentifiantGUID && D.IdentifiantGUID != TGUID{}) return N;
      if (A.DateCreation == D.DateCreation && (LParDate == 0 || A.NumeroService < LServiceParDate) &&
          EstProfesseurDuServiceServi(*this, A.NumeroService)) {
        LParDate = N;
        LServiceParDate = A.NumeroService;
      }
    }
    return LParDate;
  }

  const TRequetesServiceNotation* Notation() const {
    auto* LBase = dynamic_cast<TBaseXiDor*>(GetBase());
    return LBase ? LBase->Requetes<TRequetesServiceNotation>() : nullptr;
  }

  // A served test (0: none) that belongs to a service the owner teaches: a teacher-edition test
  // that names another teacher's test (by its GUID) never reaches it.
  bool DuProprietaire(Cardinal ADevoir) {
    if (ADevoir == 0) return true;
    return EstProfesseurDuServiceServi(*this, static_cast<const TXiDevoir*>(GetXiObjDest())->Lire(ADevoir).NumeroService);
  }

  // One of the test's service links lies in a period closed for its service.
  bool NotationCloturee(Cardinal ADevoir) const {
    const auto* LLiens = GetBase()->ChercherTable<TXiRelationDevoirService>();
    const TRequetesServiceNotation* R = Notation();
    if (!LLiens || !R) return false;
    for (Cardinal L : LLiens->GetListeRelationsDeDevoir(ADevoir))
      if (R->EstRelationDevoirServiceCloturee(L)) return true;
    return false;
  }

  // Removes the test's links and marks that lie in open periods, then the test when no link is
  // left (true).
  bool SupprimerDevoirSiPossible(Cardinal ADevoir) {
    const auto* LLiens = GetBase()->ChercherTable<TXiRelationDevoirService>();
    const auto* LNotes = GetBase()->ChercherTable<TXiNoteDEleve>();
    const TRequetesServiceNotation* R = Notation();
    if (!LLiens || !LNotes || !R) return false;
    TRef<IServiceRelationDevoirService> LServiceLiens = GetServiceRelationDevoirService(GetListeProxies());
    for (Cardinal L : LLiens->GetListeRelationsDeDevoir(ADevoir))
      if (!R->EstRelationDevoirServiceCloturee(L)) LServiceLiens->Supprimer(L);
    TRef<IServiceNoteDEleve> LServiceNotes = GetServiceNoteDEleve(GetListeProxies());
    const auto* LPeriodesClasses = GetBase()->ChercherTable<TXiRelationPeriodeNotationClasse>();
    const auto* LServices = GetBase()->ChercherTable<TXiService>();
    for (Cardinal N : LNotes->GetListeNotesDeDevoir(ADevoir)) {
      TypeRelationDevoirService LLien{};
      if (!R->GetRelationDevoirServiceDeLEleve(LNotes->Lire(N).NumeroEleve, ADevoir, LLien)) continue;
      const Cardinal LClasse = LServices ? LServices->GetNumeroClasse(LLien.NumeroService) : 0;
      const bool LFermee = LPeriodesClasses && ((LLien.NumeroPeriodeNotationPrincipale != 0 &&
                                                  LPeriodesClasses->EstNoteCloturee(LLien.NumeroPeriodeNotationPrincipale, LClasse)) ||
                                                 (LLien.NumeroPeriodeNotationSecondaire != 0 &&
                                                  LPeriodesClasses->EstNoteCloturee(LLien.NumeroPeriodeNotationSecondaire, LClasse)));
      if (!LFermee) LServiceNotes->Supprimer(N, true);
    }
    if (!LLiens->GetListeRelationsDeDevoir(ADevoir).empty()) return false;
    GetServiceDevoir(GetListeProxies())->Supprimer(ADevoir);
    return true;
  }
};

// ---------------------------------------------------------------------------------------------
// Marks: only into a test the merge made again from the teacher edition (it carries the
// teacher-edition flag), of a service the owner teaches, for a student the test's links reach
// through his class, in periods open for that class. A mark is never modified: its test was made
// again empty.

class TImportDastrelNoteDEleve : public TImportDastrelTable {
 public:
  using TImportDastrelTable::TImportDastrelTable;

  TRef<IResultat> ImportDepuisDastrel(TXiClientServeur_* ASource, Cardinal ANumero, const void*, TTranslateurCle& ATranslateur) override {
    return ImportGarde([&]() -> TRef<IResultat> {
      TRef<IResultat> LResultat;
      VerifierProprietaire(*this);
      const TypeNoteDEleve N = LireSource<TypeNoteDEleve>(*this, ASource, ANumero);
      const Cardinal LEleve = Traduit(ATranslateur, TXiEleve::Classe(), N.NumeroEleve);
      const Cardinal LDevoir = Traduit(ATranslateur, TXiDevoir::Classe(), N.NumeroDevoir);
      const auto* LDevoirs = GetBase()->ChercherTable<TXiDevoir>();
      TypeDevoir D{};
      if (LEleve == 0 || LDevoir == 0 || !LDevoirs || !LDevoirs->LireSiExiste(LDevoir, D) || D.NumeroService == 0) return {};
      if (!D.ModificationClient || !EstProfesseurDuServiceServi(*this, D.NumeroService)) return {};
      auto* LBase = dynamic_cast<TBaseXiDor*>(GetBase());
      const TRequetesServiceNotation* R = LBase ? LBase->Requetes<TRequetesServiceNotation>() : nullptr;
      TypeRelationDevoirService LLien{};
      if (!R || !R->GetRelationDevoirServiceDeLEleve(LEleve, LDevoir, LLien)) return {};
      const auto* LServices = GetBase()->ChercherTable<TXiService>();
      const auto* LPeriodesClasses = GetBase()->ChercherTable<TXiRelationPeriodeNotationClasse>();
      const Cardinal LClasse = LServices ? LServices->GetNumeroClasse(D.NumeroService) : 0;
      for (const Cardinal P : {LLien.NumeroPeriodeNotationPrincipale, LLien.NumeroPeriodeNotationSecondaire})
        if (P != 0 && LPeriodesClasses && LPeriodesClasses->EstNoteCloturee(P, LClasse)) return {};
      Cardinal LNumero = 0;
      try {
        GetServiceNoteDEleve(GetListeProxies())->Creer(N.Note, LEleve, LDevoir, false, LNumero);
      } catch (const EResultat&) {
        throw;
      } catch (const Exception&) {
        LResultat = Avertissement(
            Format(u"Echec de création de la note de l'élève numéro : %d. Cet élève pourrait être en doublon sur la base dastrel",
                   {LEleve}));
      }
      ATranslateur.AjouterCorrespondance(GetXiClassName(), ANumero, LNumero);
      return LResultat;
    });
  }
};

// ---------------------------------------------------------------------------------------------
// A test's links to services: a link found gets its periods when the owner teaches its service
// and both its periods are open. A missing one goes to the service's sub-service where the
// service has sub-services; a test the teacher did not change, open and of the owner's, moves to
// the link's service when every link of it is active there; otherwise the link is made when both
// periods are open for the test's present service, the test then moving to the link's service;
// otherwise the test, which cannot be linked, is deleted with its pair.

class TImportDastrelRelationDevoirService : public TImportDastrelTable {
 public:
  using TImportDastrelTable::TImportDastrelTable;

  TRef<IResultat> ImportDepuisDastrel(TXiClientServeur_* ASource, Cardinal ANumero, const void*, TTranslateurCle& ATranslateur) override {
    return ImportGarde([&]() -> TRef<IResultat> {
      TRef<IResultat> LResultat;
      VerifierProprietaire(*this);
      const TypeRelationDevoirService LDastrel = LireSource<TypeRelationDevoirService>(*this, ASource, ANumero);
      TypeRelationDevoirService L = LDastrel;
      L.NumeroDevoir = Traduit(ATranslateur, TXiDevoir::Classe(), L.NumeroDevoir);
      L.NumeroService = Traduit(ATranslateur, TXiService::Classe(), L.NumeroService);
      L.NumeroPeriodeNotationPrincipale = Traduit(ATranslateur, TXiPeriodeNotation::Classe(), L.NumeroPeriodeNotationPrincipale);
      L.NumeroPeriodeNotationSecondaire = Traduit(ATranslateur, TXiPeriodeNotation::Classe(), L.NumeroPeriodeNotationSecondaire);
      if (L.NumeroDevoir == 0 || L.NumeroService == 0 || L.NumeroPeriodeNotationPrincipale == 0) return {};
      const auto* LTable = static_cast<const TXiRelationDevoirService*>(GetXiObjDest());
      Cardinal LNumero = 0;
      for (Cardinal N : LTable->GetListeRelationsDeDevoir(L.NumeroDevoir))
        if (LTable->Lire(N).NumeroService == L.NumeroService) LNumero = N;
      TRef<IServiceRelationDevoirService> LServiceLiens = GetServiceRelationDevoirService(GetListeProxies());
      if (LNumero != 0) {
        TypeRelationDevoirService LServi = LTable->Lire(LNumero);
        if (!EstProfesseurDuServiceServi(*this, L.NumeroService) || Fermee(LServi.NumeroPeriodeNotationPrincipale, L.NumeroService) ||
            Fermee(LServi.NumeroPeriodeNotationSecondaire, L.NumeroService))
          return {};
        AffecterPeriodes(LServi, L.NumeroPeriodeNotationPrincipale, L.NumeroPeriodeNotationSecondaire, LResultat);
        if (!LResultat)
          LResultat = AppelTitre(u"Modification de la RelationDevoirService", [&] { LServiceLiens->Modifier(LNumero, LServi); });
        if (!LResultat || !LResultat->EstErreur()) ATranslateur.AjouterCorrespondance(GetXiClassName(), ANumero, LNumero);
        return LResultat;
      }
      L.NumeroService = ServicePourRelation(*this, L.NumeroService);
      if (L.NumeroService == 0) return {};
      AffecterPeriodes(L, L.NumeroPeriodeNotationPrincipale, L.NumeroPeriodeNotationSecondaire, LResultat);
      // A closed main period gives way to an open second one; a closed second one is dropped.
      if (Fermee(L.NumeroPeriodeNotationPrincipale, L.NumeroService)) {
        if (L.NumeroPeriodeNotationSecondaire != 0 && !Fermee(L.NumeroPeriodeNotationSecondaire, L.NumeroService))
          L.NumeroPeriodeNotationPrincipale = L.NumeroPeriodeNotationSecondaire;
        L.NumeroPeriodeNotationSecondaire = 0;
      } else if (Fermee(L.NumeroPeriodeNotationSecondaire, L.NumeroService)) {
        L.NumeroPeriodeNotationSecondaire = 0;
      }
      const auto* LDevoirs = GetBase()->ChercherTable<TXiDevoir>();
      TypeDevoir D{};
      if (!LDevoirs || !LDevoirs->LireSiExiste(L.NumeroDevoir, D)) return LResultat;
      auto OuvertePour = [&](Cardinal AService) {
        return AService == 0 || (!Fermee(L.NumeroPeriodeNotationPrincipale, AService) && !Fermee(L.NumeroPeriodeNotationSecondaire, AService));
      };
      TRef<IServiceDevoir> LServiceDevoirs = GetServiceDevoir(GetListeProxies());
      auto Garder = [&](TRef<IResultat> AResultat) {
        if (AResultat) LResultat = AResultat;
      };
      if (!D.ModificationClient && D.NumeroService != 0 && OuvertePour(D.NumeroService)) {
        // The server's own test: moved whole to the link's service, or left as it is.
        Cardinal LPaire = 0;
        const TRequetesServiceNotation* R = Notation();
        if (R && R->EstDevoirModifiable(L.NumeroDevoir) && EstProfesseurDuServiceServi(*this, D.NumeroService) &&
            PeriodesActivesPourService(L.NumeroDevoir, L.NumeroService)) {
          const Cardinal LAncien = D.NumeroService;
          TRef<IResultat> LDeplacement = AppelTitre(u"Modification de la référence NumeroService du Devoir",
                                                    [&] { LServiceDevoirs->ModifierService(L.NumeroDevoir, L.NumeroService); });
          if (!LDeplacement) LDeplacement = ActualiserRelationsDevoirService(L.NumeroDevoir, LAncien, L.NumeroService);
          Garder(LDeplacement);
          return LResultat;
        }
        if (!LResultat || !LResultat->EstErreur()) ATranslateur.AjouterCorrespondance(GetXiClassName(), ANumero, LPaire);
        return LResultat;
      }
      if (OuvertePour(D.NumeroService)) {
        Garder(AppelTitre(Format(u"Création de la relation pour le devoir numéro %d et le service numéro %d", {L.NumeroDevoir, L.NumeroService}),
                          [&] {
                            LServiceLiens->AffecterDevoirAuService(L.NumeroDevoir, L.NumeroService, L.NumeroPeriodeNotationPrincipale,
                                                                   L.NumeroPeriodeNotationSecondaire, LNumero);
                          }));
        if (!LResultat || !LResultat->EstErreur()) {
          const auto* LServices = GetBase()->ChercherTable<TXiService>();
          // A class's part of a group service: the test goes to the group's service.
          const Cardinal LPere =
              LServices && LServices->EstServiceDeGroupeDeClasse(L.NumeroService) ? LServices->GetNumeroServicePere(L.NumeroService) : 0;
          const Cardinal LService = LPere != 0 ? LPere : L.NumeroService;
          Garder(AppelTitre(u"Modification de la référence NumeroService du Devoir",
                            [&] { LServiceDevoirs->ModifierService(L.NumeroDevoir, LService); }));
        }
      } else {
        Garder(AppelTitre(u"Impossible de supprimer le devoir sur la période cloturée", [&] { LServiceDevoirs->Supprimer(L.NumeroDevoir); }));
        ATranslateur.SupprimerCorrespondance(TXiDevoir::Classe().NomClasse(), LDastrel.NumeroDevoir);
        return LResultat;
      }
      if (!LResultat || !LResultat->EstErreur()) ATranslateur.AjouterCorrespondance(GetXiClassName(), ANumero, LNumero);
      return LResultat;
    });
  }

 private:
  bool Fermee(Cardinal APeriode, Cardinal AService) { return APeriode != 0 && NotesClotureesPourClassesDuService(*this, APeriode, AService); }

  const TRequetesServiceNotation* Notation() const {
    auto* LBase = dynamic_cast<TBaseXiDor*>(GetBase());
    return LBase ? LBase->Requetes<TRequetesServiceNotation>() : nullptr;
  }

  // Each translated period that suits the grading rhythm of the class of the link's service is
  // written into the link; one that does not leaves the link's field as it is, with a warning.
  void AffecterPeriodes(TypeRelationDevoirService& ALien, Cardinal APrincipale, Cardinal ASecondaire, TRef<IResultat>& AResultat) {
    for (auto [LPeriode, LChamp] : {std::pair{APrincipale, &TypeRelationDevoirService::NumeroPeriodeNotationPrincipale},
                                    std::pair{ASecondaire, &TypeRelationDevoirService::NumeroPeriodeNotationSecondaire}}) {
      TypeGenreNotation LGenre = TypeGenreNotation::Aucun;
      if (PeriodeConvientAuService(*this, ALien.NumeroService, LPeriode, LGenre))
        ALien.*LChamp = LPeriode;
      else
        AjouterAvertissement(AResultat, Format(u"Alerte : Incohérence des genres notations de la classe : GenreNotation %s, NumeroPeriode = %d",
                                               {LibelleGenreNotation(LGenre), LPeriode}));
    }
  }

  // Every link of the test has both its periods active for AService (none: false).
  bool PeriodesActivesPourService(Cardinal ADevoir, Cardinal AService) const {
    const auto* LLiens = GetBase()->ChercherTable<TXiRelationDevoirService>();
    const TRequetesServiceNotation* R = Notation();
    if (!LLiens || !R) return false;
    const TCardinalDynArray LListe = LLiens->GetListeRelationsDeDevoir(ADevoir);
    if (LListe.empty()) return false;
    for (Cardinal N : LListe) {
      const TypeRelationDevoirService L = LLiens->Lire(N);
      if (!R->EstServiceActifDansLaPeriode(L.NumeroPeriodeNotationPrincipale, AService) ||
          !R->EstServiceActifDansLaPeriode(L.NumeroPeriodeNotationSecondaire, AService))
        return false;
    }
    return true;
  }

  // After a test moved from AAncien to ANouveau: its links to AAncien go with it (a link it
  // already has to ANouveau stays alone).
  TRef<IResultat> ActualiserRelationsDevoirService(Cardinal ADevoir, Cardinal AAncien, Cardinal ANouveau) {
    const auto* LLiens = GetBase()->ChercherTable<TXiRelationDevoirService>();
    if (!LLiens) return {};
    TRef<IServiceRelationDevoirService> LService = GetServiceRelationDevoirService(GetListeProxies());
    bool LDejaLie = false;
    for (Cardinal N : LLiens->GetListeRelationsDeDevoir(ADevoir)) LDejaLie = LDejaLie || LLiens->Lire(N).NumeroService == ANouveau;
    for (Cardinal N : LLiens->GetListeRelationsDeDevoir(ADevoir)) {
      if (LDejaLie || LLiens->Lire(N).NumeroService != AAncien) continue;
      if (TRef<IResultat> R = AppelTitre(u"Modification de la RelationDevoirService", [&] { LService->ModifierService(N, ANouveau); }))
        return R;
      LDejaLie = true;
    }
    return {};
  }
};

}  // namespace

std::vector<TFabriqueImportDastrel> ImportateursDastrelNotation() {
  std::vector<TFabriqueImportDastrel> R = {Fabrique<TImportDastrelAppreciation, TXiAppreciation>(),
          Fabrique<TImportDastrelAppreciationAnnuelle, TXiAppreciationAnnuelle>(),
          Fabrique<TImportDastrelCoefficientGeneral, TXiCoefficientGeneral>(),
          Fabrique<TImportDastrelDevoir, TXiDevoir>(),
          Fabrique<TImportDastrelNoteDEleve, TXiNoteDEleve>(),
          Fabrique<TImportDastrelRelationDevoirService, TXiRelationDevoirService>(),
          Fabrique<TImportDastrelRelationEleveService, TXiRelationEleveService>(),
          Fabrique<TImportDastrelRelationPeriodeNotationClasse, TXiRelationPeriodeNotationClasse>(),
          Fabrique<TImportDastrelRelationPeriodeNotationService, TXiRelationPeriodeNotationService>()};
  // The services' and the orientation wishes' importers, of their own units.
  for (TFabriqueImportDastrel& F : ImportateursDastrelServices()) R.push_back(std::move(F));
  for (TFabriqueImportDastrel& F : ImportateursDastrelOrientation()) R.push_back(std::move(F));
  return R;
}

}  // namespace qv
