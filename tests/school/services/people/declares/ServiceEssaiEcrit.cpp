/*
 * Implements by hand a service on the profession-situation links, with its interface declared
 * locally by macros. The methods list gives the operations a client can call, and the conversions
 * list ties parameters to tables; the constructor passes the latter to the base class with the
 * proxy list. Calls then work on FTable, the links' table held by the base. Names, order and
 * parameter kinds must match the declared service exactly, since the two descriptions are compared
 * byte for byte.
 */
#include "tests/school/services/people/declares/ServiceEssaiEcrit.h"

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/tables/people/TableDor_Profession.h"
#include "school/tables/people/TableDor_RelationProfessionSituation.h"
#include "tables/BaseXi.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {
namespace ecrit {

// The order matters: an operation is called by its position from cPremiereMethodeService, so
// CreerSurModele is 0, ModifierProfession 1 and SupprimerTableau 2.
#define QV_METHODES_IServiceEssaiDeclare(M)                                                              \
  M(void, CreerSurModele, (Const, TypeRelationProfessionSituation, ARelation), (Out, Cardinal, ANumeroCree)) \
  M(void, ModifierProfession, (Valeur, Cardinal, ANumeroRelation), (Valeur, Cardinal, ANumeroProfession))   \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauRelations),                      \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceEssaiDeclare, "{5E0B7C2A-91D4-4F3B-8A6E-2C7D9B1E4F60}")
QV_DEFINIR_INFOS_SERVICE(IServiceEssaiDeclare)

#define QV_CONVERSIONS_IServiceEssaiDeclare(D)                        \
  D(Enregistrement, ARelation, TXiRelationProfessionSituation)        \
  D(Numero, ANumeroCree, TXiRelationProfessionSituation)              \
  D(Numero, ANumeroRelation, TXiRelationProfessionSituation)          \
  D(Numero, ANumeroProfession, TXiProfession)                         \
  D(Numero, ATableauRelations.Elements, TXiRelationProfessionSituation)

class TServiceEssaiEcrit : public TServiceTableScolaire<IServiceEssaiDeclare, TXiRelationProfessionSituation> {
  QV_CLASSE(TServiceEssaiEcrit)
 public:
  TServiceEssaiEcrit(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
      : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceEssaiDeclare)) {}

  void CreerSurModele(const TypeRelationProfessionSituation& ARelation, Cardinal& ANumeroCree) override {
    // The table is handed a local copy, so the creation cannot alter the caller's const record.
    TypeRelationProfessionSituation R = ARelation;
    ANumeroCree = FTable->Creer(R);
  }
  void ModifierProfession(Cardinal ANumeroRelation, Cardinal ANumeroProfession) override {
    // Comes before the link is read or written, so a profession refused here leaves the stored
    // link as it was.
    VerifierReference<TXiProfession>(BaseXi(), ANumeroProfession, false);
    TypeRelationProfessionSituation R;
    // Loads the whole stored record first, so that Modifier receives the link's other fields
    // unchanged and only the profession differs.
    FTable->LireArticleExistant(ANumeroRelation, R);
    R.NumeroProfession = ANumeroProfession;
    FTable->Modifier(ANumeroRelation, R);
  }
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauRelations, TypeOptionOperationTableau AOption) override {
    // The helper receives the deletion of one article as a callback, and AOption is passed on to
    // it unchanged.
    return SupprimerTableauArticles(this, FTable, ATableauRelations, AOption,
                                    [this](Cardinal N) { SupprimerArticleVerifie(FTable, N); });
  }
};

QV_DEFINIR_CLASSE(TServiceEssaiEcrit, TServicesBaseTransactionnel)

void CreerServiceEssaiEcrit(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase) {
  Creer<TServiceEssaiEcrit>(AListe, ABase);
}

}  // namespace ecrit
}  // namespace qv
