/*
 * Maintains school exams, the papers that make them up, the exam marks, the students' diploma
 * records and the head teacher's opinions those records refer to. Most operations pass straight to
 * shared helpers that check and write one record of FTable. Two deletions reach further: removing
 * an exam detaches its classes and students and deletes its papers, and removing an opinion
 * deletes the diploma records that name it. Detaching students depends on a function that
 * InstallerModificationExamenEleve must have received beforehand, held in one static object shared
 * by the whole process.
 */
#include "school/services/assessment/ServicesExamens.h"

#include "core/base/Exception.h"
#include "core/base/ResourceString.h"
#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/teaching/I_ServiceClasse.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/tables/assessment/TableDor_AvisChefDEtablissement.h"
#include "school/tables/assessment/TableDor_InfosBrevetEleve.h"
#include "school/tables/assessment/TableDor_NiveauDAcquisition.h"
#include "school/tables/assessment/TableDor_NoteExamen.h"
#include "school/tables/assessment/TableDor_Palier.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/assessment/TableDor_RelationElevePilierDeCompetence.h"
#include "school/tables/assessment/TableDor_RelationExamenScolaireMetaMatiere.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/lists/TableDor_ExamenScolaire.h"
#include "school/tables/teaching/TableDor_MetaMatiere.h"
#include "services/ServiceDeListe.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceExamenScolaire, TServicesBaseTransactionnel)
QV_DEFINIR_CLASSE(TServiceRelationExamenScolaireMetaMatiere, TServicesBaseTransactionnel)
QV_DEFINIR_CLASSE(TServiceNoteExamen, TServicesBaseTransactionnel)
QV_DEFINIR_CLASSE(TServiceInfosBrevetEleve, TServicesBaseTransactionnel)
QV_DEFINIR_CLASSE(TServiceAvisChefDEtablissement, TServicesBaseTransactionnel)


namespace {

// Completed with the missing service's name, so the text raised below reads "Service non recensé
// IServiceEleve".
QV_RESOURCESTRING(SServiceElevesNonRecense, u"Service non recensé %s")

TModificationExamenEleve& ModificationExamenEleve() {
  // A static local is constructed on first use, so a function installed during the start-up of
  // another unit finds the object ready, whatever the order in which units are initialised.
  static TModificationExamenEleve Modification;
  return Modification;
}

}  // namespace

// To be called before any exam that has students is deleted. The last call wins, and an empty
// function puts things back to the state in which such a deletion raises an exception. Installing
// takes no lock, so it belongs before the services are in use by several threads.
void InstallerModificationExamenEleve(TModificationExamenEleve AModification) {
  ModificationExamenEleve() = std::move(AModification);
}

// ---- Exams

TServiceExamenScolaire::TServiceExamenScolaire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceExamenScolaire)) {}

// The four texts and the origin are all that is set here; classes, students and papers are
// attached to the exam afterwards by their own records.
void TServiceExamenScolaire::Creer(TypeOrigineCreationExamenScolaire AOrigineCreation, const String& AAbreviation,
                                   const String& ALibelleCourt, const String& ALibelleLong, const String& ALibelleOption,
                                   Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleVide(FTable, [&](TypeExamenScolaire& E) {
    E.OrigineCreation = AOrigineCreation;
    E.Abreviation = AAbreviation;
    E.LibelleCourt = ALibelleCourt;
    E.LibelleLong = ALibelleLong;
    E.LibelleOption = ALibelleOption;
  });
}

void TServiceExamenScolaire::ModifierOrigineCreation(Cardinal ANumeroExamenScolaire,
                                                     TypeOrigineCreationExamenScolaire AOrigineCreation) {
  ModifierChampVerifie(FTable, ANumeroExamenScolaire, &TypeExamenScolaire::OrigineCreation, AOrigineCreation);
}

// Classes and students outlive the exam and merely have their reference to it set to 0, whereas
// papers exist only for the exam and are deleted. Exam marks are not touched: they refer to a
// subject and a marking period, not to an exam.
void TServiceExamenScolaire::Supprimer(Cardinal ANumeroExamenScolaire) {
  const Cardinal N = ANumeroExamenScolaire;
  // The number is checked before the cascade is entered, so a wrong one is refused without any
  // class or student being looked up.
  TXi_::VerifierArticle(FTable, N, false);
  SupprimerArticleAvecCascade(this, FTable, N, true, [&] {
    TBaseXi* B = BaseXi();
    // Classes are changed through their service rather than the table, so that whatever rules it
    // applies to a change of exam hold here too.
    TListeProxiesServicesInvocables* L = ListeProxies();
    for (const Cardinal C : TableDeBase<TXiClasse>(B)->NumerosClassesDExamenScolaire(N))
      GetServiceClasse(L)->ModifierExamenScolaire(C, 0);
    // The numbers are copied to a local list first, as each call below alters the very link by
    // which the students were found. An exam without students skips the block and so can be
    // deleted with no function installed.
    if (const TCardinalDynArray Eleves = TableDeBase<TXiEleve>(B)->NumerosElevesDExamenScolaire(N); !Eleves.empty()) {
      const TModificationExamenEleve& Modification = ModificationExamenEleve();
      // Tested once before the loop, so the exception comes before any student has been changed
      // rather than in the middle of the list.
      if (!Modification) throw Exception(Texte(SServiceElevesNonRecense, {String(u"IServiceEleve")}));
      for (const Cardinal E : Eleves) Modification(L, E, 0);
    }
    // The service is fetched once for the loop. It offers no array deletion, hence one call for
    // each paper.
    const TRef<IServiceRelationExamenScolaireMetaMatiere> Epreuves = GetServiceRelationExamenScolaireMetaMatiere(L);
    for (const Cardinal R : TableDeBase<TXiRelationExamenScolaireMetaMatiere>(B)->GetListeRelationsDExamen(N))
      Epreuves->Supprimer(R);
  });
}

TRef<IResultat> TServiceExamenScolaire::SupprimerTableau(const TCardinalDynArray& ATableauExamenScolaire,
                                                         TypeOptionOperationTableau AOption) {
  // Each exam of the array goes through Supprimer and gets the full cascade, AOption being handed
  // on to the helper unchanged.
  return SupprimerTableauArticles(this, FTable, ATableauExamenScolaire, AOption, [this](Cardinal N) { Supprimer(N); });
}

// ---- Exam papers

TServiceRelationExamenScolaireMetaMatiere::TServiceRelationExamenScolaireMetaMatiere(
    TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceRelationExamenScolaireMetaMatiere)) {}

void TServiceRelationExamenScolaireMetaMatiere::CreerSurModele(
    const TypeRelationExamenScolaireMetaMatiere& ARelationExamenScolaireMetaMatiere, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleSurModele(FTable, ARelationExamenScolaireMetaMatiere);
}

// Adds a paper or brings the existing one up to date: an exam holds at most one paper per subject
// as far as this method is concerned. For exam 3 and subject 8, a first call with coefficient 2
// creates the paper, the same call again writes nothing, and a call with coefficient 3 changes the
// existing paper. ANumeroCree is assigned only in the first case; in the other two it keeps the
// caller's value.
void TServiceRelationExamenScolaireMetaMatiere::AjouterMetaMatiereALExamenScolaire(
    Cardinal ANumeroMetaMatiere, Cardinal ANumeroExamenScolaire, Cardinal AOrdre, const String& ACodeEpreuve,
    Word ACoefficient, Boolean ANonCalculee, Boolean AFacultatif, Cardinal& ANumeroCree) {
  // Both references are checked before the search, so a wrong number is reported as such instead
  // of simply finding no existing paper. The calls give back nothing that is read here, so a
  // refusal has to come as an exception.
  VerifierReference<TXiMetaMatiere>(BaseXi(), ANumeroMetaMatiere, false);
  VerifierReference<TXiExamenScolaire>(BaseXi(), ANumeroExamenScolaire, false);
  // Shared by creation and update so that both set the same five fields. The subject and the exam
  // are left out because they identify the paper and do not change on update. A new attribute must
  // be added here and to the EstEpreuve comparison below, or a change to it alone would go
  // unnoticed.
  const auto Valeurs = [&](TypeRelationExamenScolaireMetaMatiere& R) {
    R.Ordre = AOrdre;
    R.CodeEpreuve = ACodeEpreuve;
    R.Coefficient = ACoefficient;
    R.NonCalculee = ANonCalculee;
    R.Facultatif = AFacultatif;
  };
  const Cardinal Existante = FTable->GetNumeroRelation(ANumeroExamenScolaire, ANumeroMetaMatiere);
  if (Existante == 0) {
    ANumeroCree = CreerArticleVide(FTable, [&](TypeRelationExamenScolaireMetaMatiere& R) {
      R.NumeroMetaMatiere = ANumeroMetaMatiere;
      R.NumeroExamenScolaire = ANumeroExamenScolaire;
      Valeurs(R);
    });
    return;
  }
  TypeRelationExamenScolaireMetaMatiere R;
  // The stored record is read in full first, so the fields that Valeurs does not assign are
  // written back with their present content.
  FTable->LireArticleExistant(Existante, R);
  // When the five values already match, the method returns without calling Modifier, sparing the
  // table a change that would alter nothing.
  if (TXiRelationExamenScolaireMetaMatiere::EstEpreuve(R, AOrdre, ACodeEpreuve, ACoefficient, ANonCalculee, AFacultatif))
    return;
  Valeurs(R);
  FTable->Modifier(Existante, R);
}

void TServiceRelationExamenScolaireMetaMatiere::Modifier(
    Cardinal ANumeroRelationExamenScolaireMetaMatiere,
    const TypeRelationExamenScolaireMetaMatiere& ARelationExamenScolaireMetaMatiere) {
  TServicesBase::VerifierArticleModifiable(FTable, ANumeroRelationExamenScolaireMetaMatiere);
  // Replaces the record by the model except for its stored Ident, so the caller must supply a
  // complete model: a field left at its default overwrites the present value.
  ModifierSurModeleGardantIdent(FTable, ANumeroRelationExamenScolaireMetaMatiere, ARelationExamenScolaireMetaMatiere);
}

void TServiceRelationExamenScolaireMetaMatiere::Supprimer(Cardinal ANumeroRelationExamenScolaireMetaMatiere) {
  // Works on the table directly and cascades to nothing. Deleting an exam calls this once for each
  // of its papers.
  TXi_::VerifierArticle(FTable, ANumeroRelationExamenScolaireMetaMatiere, false);
  FTable->Supprimer(ANumeroRelationExamenScolaireMetaMatiere);
}

// ---- Exam marks

TServiceNoteExamen::TServiceNoteExamen(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceNoteExamen)) {}

// The mark is stored as received; this method neither converts it nor applies a range to it.
void TServiceNoteExamen::Creer(Cardinal ANumeroEleve, Cardinal ANumeroMetaMatiere, Cardinal ANumeroPeriodeNotation,
                               Word ANote, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleVide(FTable, [&](TypeNoteExamen& N) {
    N.NumeroEleve = ANumeroEleve;
    N.NumeroMetaMatiere = ANumeroMetaMatiere;
    N.NumeroPeriodeNotation = ANumeroPeriodeNotation;
    N.Note = ANote;
  });
}

void TServiceNoteExamen::CreerSurModele(const TypeNoteExamen& ANoteExamen, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleSurModele(FTable, ANoteExamen);
}

void TServiceNoteExamen::ModifierValeur(Cardinal ANumeroNoteExamen, Word ANote) {
  ModifierChampVerifie(FTable, ANumeroNoteExamen, &TypeNoteExamen::Note, ANote);
}

void TServiceNoteExamen::ModifierValeurSurModele(Cardinal ANumeroNoteExamen, const TypeNoteExamen& ANoteExamen) {
  // Wider than ModifierValeur: the student, subject and period are taken from the model too, not
  // just the mark. To change the mark alone, use the other method.
  ModifierSurModeleGardantIdent(FTable, ANumeroNoteExamen, ANoteExamen);
}

void TServiceNoteExamen::Supprimer(Cardinal ANumeroNoteExamen) { SupprimerArticleVerifie(FTable, ANumeroNoteExamen); }

TRef<IResultat> TServiceNoteExamen::SupprimerTableau(const TCardinalDynArray& ATableauNoteExamen,
                                                     TypeOptionOperationTableau AOption) {
  return SupprimerTableauArticles(this, FTable, ATableauNoteExamen, AOption, [this](Cardinal N) { Supprimer(N); });
}

// ---- Diploma records

TServiceInfosBrevetEleve::TServiceInfosBrevetEleve(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceInfosBrevetEleve)) {}

void TServiceInfosBrevetEleve::CreerSurModele(const TypeInfosBrevetEleve& AInfosBrevetEleve, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleSurModele(FTable, AInfosBrevetEleve);
}

// Sets only the three references. The opinion, the level, the attestation date and the regional
// language value keep the content of an empty record until their own methods are called.
void TServiceInfosBrevetEleve::Creer(Cardinal ANumeroEleve, Cardinal ANumeroPalier, Cardinal ANumeroRelationElevePilier,
                                     Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleVide(FTable, [&](TypeInfosBrevetEleve& I) {
    I.NumeroEleve = ANumeroEleve;
    I.NumeroPalier = ANumeroPalier;
    I.NumeroRelationElevePilier = ANumeroRelationElevePilier;
  });
}

void TServiceInfosBrevetEleve::ModifierRelationElevePilier(Cardinal ANumeroInfosBrevetEleve,
                                                           Cardinal ANumeroRelationElevePilier) {
  // Checked explicitly and ahead of the change, so a wrong reference stops the call before the
  // diploma record is modified. The other setters of this class leave both parts to
  // ModifierChampVerifie.
  VerifierReference<TXiRelationElevePilierDeCompetence>(BaseXi(), ANumeroRelationElevePilier);
  ModifierArticleExistant(FTable, ANumeroInfosBrevetEleve,
                          [&](TypeInfosBrevetEleve& I) { I.NumeroRelationElevePilier = ANumeroRelationElevePilier; });
}

void TServiceInfosBrevetEleve::ModifierEvaluationA2LangueRegionale(Cardinal ANumeroInfosBrevetEleve,
                                                                   Cardinal AEvaluationA2LangueRegionale) {
  ModifierChampVerifie(FTable, ANumeroInfosBrevetEleve, &TypeInfosBrevetEleve::EvaluationA2LangueRegionale,
                       AEvaluationA2LangueRegionale);
}

void TServiceInfosBrevetEleve::ModifierAvisChefDEtablissement(Cardinal ANumeroInfosBrevetEleve,
                                                              Cardinal ANumeroAvisChefDEtablissement) {
  ModifierChampVerifie(FTable, ANumeroInfosBrevetEleve, &TypeInfosBrevetEleve::NumeroAvisChefDEtablissement,
                       ANumeroAvisChefDEtablissement);
}

void TServiceInfosBrevetEleve::ModifierNiveauDAcquisitionSocle(Cardinal ANumeroInfosBrevetEleve,
                                                               Cardinal ANumeroNiveauDAcquisitionSocle) {
  ModifierChampVerifie(FTable, ANumeroInfosBrevetEleve, &TypeInfosBrevetEleve::NumeroNiveauDAcquisitionSocle,
                       ANumeroNiveauDAcquisitionSocle);
}

TRef<IResultat> TServiceInfosBrevetEleve::ModifierNiveauDAcquisitionSocleTableau(const TCardinalDynArray& ATableauInfosBrevet,
                                                                                 Cardinal ANumeroNiveauDAcquisitionSocle,
                                                                                 TypeOptionOperationTableau AOption) {
  // Runs the single-record method on each number of the array with the same level, so the two
  // forms cannot drift apart; the attestation date below is handled likewise.
  return ModifierTableauPar(this, FTable, ATableauInfosBrevet, &TServiceInfosBrevetEleve::ModifierNiveauDAcquisitionSocle,
                            ANumeroNiveauDAcquisitionSocle, AOption);
}

void TServiceInfosBrevetEleve::ModifierDateAttestationSocle(Cardinal ANumeroInfosBrevetEleve,
                                                            TDateTime ADateAttestationSocle) {
  ModifierChampVerifie(FTable, ANumeroInfosBrevetEleve, &TypeInfosBrevetEleve::DateAttestationSocle, ADateAttestationSocle);
}

TRef<IResultat> TServiceInfosBrevetEleve::ModifierDateAttestationSocleTableau(const TCardinalDynArray& ATableauInfosBrevet,
                                                                              TDateTime ADateAttestationSocle,
                                                                              TypeOptionOperationTableau AOption) {
  return ModifierTableauPar(this, FTable, ATableauInfosBrevet, &TServiceInfosBrevetEleve::ModifierDateAttestationSocle,
                            ADateAttestationSocle, AOption);
}

// Also called by the deletion of an opinion, once for each record that names it.
void TServiceInfosBrevetEleve::Supprimer(Cardinal ANumeroInfosBrevetEleve) {
  SupprimerArticleVerifie(FTable, ANumeroInfosBrevetEleve);
}

// ---- Head teacher's opinions

TServiceAvisChefDEtablissement::TServiceAvisChefDEtablissement(TListeProxiesServicesInvocables* AListeProxies,
                                                               TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceAvisChefDEtablissement)) {}

void TServiceAvisChefDEtablissement::CreerSurModele(const TypeAvisChefDEtablissement& AAvisChefDEtablissement,
                                                    Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleSurModele(FTable, AAvisChefDEtablissement);
}

void TServiceAvisChefDEtablissement::ModifierSurModele(Cardinal ANumeroAvisChefDEtablissement,
                                                       const TypeAvisChefDEtablissement& AAvisChefDEtablissement) {
  // The stored Ident is kept, whatever the model carries; the text, order and activation all come
  // from the model.
  ModifierSurModeleGardantIdent(FTable, ANumeroAvisChefDEtablissement, AAvisChefDEtablissement);
}

void TServiceAvisChefDEtablissement::ModifierLibelle(Cardinal ANumeroAvisChefDEtablissement, const String& ALibelle) {
  ModifierChampVerifie(FTable, ANumeroAvisChefDEtablissement, &TypeAvisChefDEtablissement::Libelle, ALibelle);
}

void TServiceAvisChefDEtablissement::ModifierOrdre(Cardinal ANumeroAvisChefDEtablissement, Integer AOrdre) {
  // Changes the order of this opinion alone; the method shifts none of the others to make room.
  ModifierChampVerifie(FTable, ANumeroAvisChefDEtablissement, &TypeAvisChefDEtablissement::Ordre, AOrdre);
}

void TServiceAvisChefDEtablissement::ModifierActivation(Cardinal ANumeroAvisChefDEtablissement, Boolean AActiver) {
  // Turning an opinion off leaves its record and the diploma records naming it in place, unlike
  // Supprimer, which removes both.
  ModifierChampVerifie(FTable, ANumeroAvisChefDEtablissement, &TypeAvisChefDEtablissement::Actif, AActiver);
}

// The cascade deletes the diploma records naming the opinion outright; it does not set their
// reference to 0 as the exam deletion does for classes and students. With opinion 4 named by
// records 10 and 15, both records go, along with the level and attestation date they hold. To keep
// them, first give them another opinion with ModifierAvisChefDEtablissement.
void TServiceAvisChefDEtablissement::Supprimer(Cardinal ANumeroAvisChefDEtablissement) {
  const Cardinal N = ANumeroAvisChefDEtablissement;
  SupprimerArticleAvecCascade(this, FTable, N, true, [&] {
    const TRef<IServiceInfosBrevetEleve> Brevets = GetServiceInfosBrevetEleve(ListeProxies());
    // Each record is deleted through its service, so the checks of a direct deletion apply to it
    // as well.
    for (const Cardinal I : TableDeBase<TXiInfosBrevetEleve>(BaseXi())->GetListeInfosBrevetDAvis(N)) Brevets->Supprimer(I);
  });
}

TRef<IResultat> TServiceAvisChefDEtablissement::SupprimerTableau(const TCardinalDynArray& ATableauAvisChefDEtablissement,
                                                                 TypeOptionOperationTableau AOption) {
  // Deleting several opinions repeats the cascade for each, so the diploma records of all of them
  // are concerned.
  return SupprimerTableauArticles(this, FTable, ATableauAvisChefDEtablissement, AOption,
                                  [this](Cardinal N) { Supprimer(N); });
}

QV_SERVICE_LOCAL(TServiceExamenScolaire)
QV_SERVICE_LOCAL(TServiceRelationExamenScolaireMetaMatiere)
QV_SERVICE_LOCAL(TServiceNoteExamen)
QV_SERVICE_LOCAL(TServiceInfosBrevetEleve)
QV_SERVICE_LOCAL(TServiceAvisChefDEtablissement)

}  // namespace qv
