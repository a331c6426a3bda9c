/*
 * Converts the links of classes to pillars stored below 12, where a single old pillar ident has to
 * yield both a pillar and a stage. Classes and the pillar correspondence must be ready before a
 * link is read, since each record is resolved against them at once.
 */
#include "school/stored/assessment/NetTableDor_RelationClassePilierDeCompetence.h"

#include "core/base/ResourceString.h"
#include "school/stored/assessment/ConvertisseursCompetences.h"
#include "school/tables/assessment/TableDor_RelationClassePilierDeCompetence.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "store/ExceptionsNet.h"

namespace qv {

QV_RESOURCESTRING(SRelationClassePilierClasseInvalide,
                  u"RelationClassePilierDeCompetence référençant une classe invalide (historique ?)")

template <class TNet>
void ConvertirRelationClassePilierAvant12(TNetXiDor& T, const TNet& N, TypeRelationClassePilierDeCompetence& X,
                                          TRef<IErreur>& E, Integer) {
  X.Ident = N.Ident;
  // One stored ident fills two fields here, the pillar and its stage.
  TraduireAncienPilier(T, N.IdentPilierDeCompetence, X.NumeroPilierDeCompetence, X.NumeroPalier, E);
  X.NumeroClasse = T.IdentVersNumero<TXiClasse>(N.IdentClasse, true, E, u"IdentClasse", N.Ident);
  if (X.NumeroClasse == 0)
    throw EExceptionDeserialisationArticle(TRef<IResultat>(NouvelleErreur(Texte(SRelationClassePilierClasseInvalide))));
  // The search waits until all three numbers are known, because together they identify a link:
  // class 4 on pillar 9 at stage 1 is dropped if already present, but kept at stage 2. The drop is
  // signalled through E, whereas an invalid class throws.
  const auto* Relations = T.TableDeBase<TXiRelationClassePilierDeCompetence>();
  if (Relations && Relations->GetNumeroRelation(X.NumeroClasse, X.NumeroPilierDeCompetence, X.NumeroPalier) != 0)
    E = TRef<IErreur>(Creer<TErreurAbandonLectureArticle>().get());
}

QV_CONVERSIONS_RelationClassePilierDeCompetence

TNetXi* TInstanciateurRelationClassePilierDeCompetence::Instancier(TNetBaseDor* ANetBase) {
  TNetXi* Table = Declarer(ANetBase);
  TDictionnaireConvertisseurs* D = Table ? Table->GetConvertisseurs() : nullptr;
  // There is no test on the product of origin: the version alone decides, and an existing
  // converter is kept.
  if (D && VersionInferieure(ANetBase->GetVersion(), CreerVersion({21})) && !D->Get(CNomConvertisseurRelClassePilier))
    D->AjouterTranslateur(CNomConvertisseurRelClassePilier,
                          TRef<IInterface>(static_cast<IConvertisseurPostLecture*>(
                              Construire<TConvertisseurRelationClassePilierDeCompetenceAvant21>(ANetBase->GetBaseXi()))));
  return Table;
}

QV_INSTANCIATEUR_NET_DOR(RELATIONCLASSEPILIERDECOMPETENCE, &TInstanciateurRelationClassePilierDeCompetence::Instancier)

}  // namespace qv
