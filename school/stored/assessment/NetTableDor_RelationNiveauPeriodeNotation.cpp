#include "school/stored/assessment/NetTableDor_RelationNiveauPeriodeNotation.h"

#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/assessment/TableDor_RelationNiveauPeriodeNotation.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/lists/TableDor_Niveau.h"

namespace qv {

namespace {

// The older links: the origin from the level's and the period's, both read; 0 when one is missing.
template <class TNet>
void ConvertirRelationNiveauPeriodeAncienne(TNetXiDor& T, const TNet& N, TypeRelationNiveauPeriodeNotation& X,
                                            TRef<IErreur>& E, Integer) {
  CopierChampsNetEnXi(T, N, X, E);
  const auto* Niveaux = T.TableDeBase<TXiNiveau>();
  const auto* Periodes = T.TableDeBase<TXiPeriodeNotation>();
  TypeNiveau Niveau;
  TypePeriodeNotation Periode;
  X.OrigineCreation = Niveaux && Periodes && Niveaux->LireArticle(X.NumeroNiveau, Niveau) &&
                              Periodes->LireArticle(X.NumeroPeriodeNotation, Periode)
                          ? TXiRelationNiveauPeriodeNotation::OrigineCreationDeRelation(Niveau.OrigineCreation,
                                                                                        Periode.OrigineCreation)
                          : OCRNPN_Utilisateur;
}

}  // namespace

QV_CONVERSIONS_RelationNiveauPeriodeNotation

void TGestionnaireArticlesInitiauxRelationNiveauPeriodeNotation::CompleterArticlesInitiaux(Integer ANombreAvant) {
  auto* Relations = BaseXiDor().Table<TXiRelationNiveauPeriodeNotation>();
  const auto* Niveaux = BaseXiDor().Table<TXiNiveau>();
  const auto* Periodes = BaseXiDor().Table<TXiPeriodeNotation>();
  if (ANombreAvant != 0 || !Relations || !Niveaux || !Periodes) return;
  const struct {
    TypeOrigineCreationRelationNiveauperiodeNotation Origine;
    TypeOrigineCreationNiveau Niveau;
    TypeOrigineCreationPeriodeNotation Periode;
  } Liens[] = {{OCRNPN_Expl_3iemeBrevetBlanc, OCN_Pre_3EME, OCPN_Expl_BrevetBlanc},
               {OCRNPN_Expl_TerminaleBacBlanc, OCN_Pre_TERMINALE, OCPN_Expl_BacBlanc}};
  for (const auto& L : Liens) {
    const Cardinal Niveau = Niveaux->NiveauDOrigine(L.Niveau), Periode = Periodes->NumeroDOrigine(L.Periode);
    if (Niveau == 0 || Periode == 0) continue;
    Cardinal Numero = Relations->GetNumeroRelation(Periode, Niveau);
    if (Numero == 0)
      Numero = CreerParServices(u"TGestionnaireArticlesInitiauxRelationNiveauPeriodeNotation",
                                [&](IServicesConversionNet& S, TBaseXi* B) {
                                  return S.CreerRelationNiveauPeriodeNotation(B, Periode, Niveau);
                                });
    if (Numero != 0)
      AdopterOrigine(*Relations, Numero, L.Origine, u"TGestionnaireArticlesInitiauxRelationNiveauPeriodeNotation");
  }
}

QV_INSTANCIATEUR_NET_DOR(RELATIONNIVEAUPERIODENOTATION, &TInstanciateurRelationNiveauPeriodeNotation::Instancier)

}  // namespace qv
