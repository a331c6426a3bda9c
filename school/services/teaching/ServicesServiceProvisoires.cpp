/*
 * Creates, changes and deletes the links between a grading period and a service, recording the
 * call before it touches the table. There is no table member: each operation fetches the table
 * from BaseXi() when it runs. The setters are stamped out by one macro that differs only in
 * operation name, value type and field, and they leave both the recording and the write to a
 * shared helper.
 */
#include "school/services/teaching/ServicesServiceProvisoires.h"

#include "core/ordres/OrdreInvocationService.h"
#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationService.h"

namespace qv {

QV_DEFINIR_CLASSE(TIServiceRelationPeriodeNotationServiceProvisoire, TServiceEnregistreur)

TIServiceRelationPeriodeNotationServiceProvisoire::TIServiceRelationPeriodeNotationServiceProvisoire(
    TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TIServiceRelationPeriodeNotationServiceNonConstruit(AListeProxies, ABase) {
  // The mask given here decides who can reach the service under its interface.
  Recenser<IServiceRelationPeriodeNotationService>(cMasqueServiceServeurSeul);
}

void TIServiceRelationPeriodeNotationServiceProvisoire::Creer(Cardinal ANumeroPeriodeNotation, Cardinal ANumeroService,
                                                              Cardinal& ANumeroCree) {
  // The call is recorded first, so a creation the table then refuses still leaves its trace. Both
  // numbers are converted to double for the recorder's argument list.
  Enregistrer(u"Creer", {double(ANumeroPeriodeNotation), double(ANumeroService)});
  TXiRelationPeriodeNotationService* Table = TableDeBase<TXiRelationPeriodeNotationService>(BaseXi());
  TypeRelationPeriodeNotationService R;
  // The fields not given as arguments keep the values InitialiserContenu puts there; the two
  // numbers must therefore be set after it.
  Table->InitialiserContenu(R);
  R.NumeroPeriodeNotation = ANumeroPeriodeNotation;
  R.NumeroService = ANumeroService;
  ANumeroCree = Table->Creer(R);
}

// The operation name serves twice: as the method defined and, through #Operation joined to the
// empty u"" literal, as the UTF-16 name recorded. With (ModifierAvecBonus, Boolean, AvecBonus) the
// method records "ModifierAvecBonus" and writes AValeur to the AvecBonus field, designated by a
// member pointer. The type must match the header's declaration, or the definition does not
// compile.
#define QV_SETTER_RELATION_SERVICE_(Operation, Type, Champ)                                                  \
  void TIServiceRelationPeriodeNotationServiceProvisoire::Operation(Cardinal ANumeroRelation, Type AValeur) { \
    ModifierChampEnregistre(u"" #Operation, TableDeBase<TXiRelationPeriodeNotationService>(BaseXi()), ANumeroRelation, \
                            &TypeRelationPeriodeNotationService::Champ, AValeur);                              \
  }
QV_SETTER_RELATION_SERVICE_(ModifierPeriodeActive, Boolean, PeriodeActive)
QV_SETTER_RELATION_SERVICE_(ModifierMoyenneParSousMatiere, Boolean, MoyenneParSousMatiere)
QV_SETTER_RELATION_SERVICE_(ModifierRefBulletinSurLaClasse, Boolean, RefBulletinSurLaClasse)
QV_SETTER_RELATION_SERVICE_(ModifierAvecBonus, Boolean, AvecBonus)
QV_SETTER_RELATION_SERVICE_(ModifierUniquementNotesSupA10, Boolean, UniquementNotesSupA10)
QV_SETTER_RELATION_SERVICE_(ModifierCoefficientService, Word, CoefficientService)
QV_SETTER_RELATION_SERVICE_(ModifierCoefficientNoteHaute, Word, CoefficientNoteHaute)
QV_SETTER_RELATION_SERVICE_(ModifierCoefficientNoteBasse, Word, CoefficientNoteBasse)
QV_SETTER_RELATION_SERVICE_(ModifierArrondi, TypeArrondi, Arrondi)
QV_SETTER_RELATION_SERVICE_(ModifierArrondiMoyClasseGroupe, TypeArrondi, ArrondiMoyClasseGroupe)
#undef QV_SETTER_RELATION_SERVICE_

void TIServiceRelationPeriodeNotationServiceProvisoire::Supprimer(Cardinal ANumeroRelation) {
  // Recorded ahead of the check, so an attempt on a relation that cannot be deleted is recorded as
  // well.
  Enregistrer(u"Supprimer", {double(ANumeroRelation)});
  SupprimerArticleVerifie(TableDeBase<TXiRelationPeriodeNotationService>(BaseXi()), ANumeroRelation);
}

TRef<IResultat> TIServiceRelationPeriodeNotationServiceProvisoire::SupprimerTableau(const TCardinalDynArray& ATableauRelations,
                                                                                   TypeOptionOperationTableau AOption) {
  // The whole array goes to the helper in one call; Supprimer above is not passed to it, so a
  // change made there does not reach this path.
  return SupprimerTableauEnregistre(TableDeBase<TXiRelationPeriodeNotationService>(BaseXi()), ATableauRelations, AOption);
}

QV_SERVICE_LOCAL(TIServiceRelationPeriodeNotationServiceProvisoire)

}  // namespace qv
