#include "school/stored/life/NetTableDor_Punition.h"

#include "school/stored/core/ChampsStockesDor.h"
#include "school/stored/life/ConversionsDiscipline.h"
#include "school/tables/life/TableDor_Punition.h"

namespace qv {

namespace {

String TexteAncien(const String& ATexte, TRef<IErreur>&) { return ATexte; }
template <size_t N>
String TexteAncien(const TypeChaineCourteAnsi<N>& ATexte, TRef<IErreur>& AErreur) {
  return TexteCourtControle(ATexte, AErreur);
}

// This product's older punishments: the fields of the same name copied, the requester's staff
// member from the older agent, the texts checked below 11.
template <class TLayout, class TNet>
void ConvertirPunitionAncienne(TLayout& T, const TNet& N, TypePunition& X, TRef<IErreur>& E, Integer AFlag) {
  if (AFlag == cGenreSuppression) {
    X.Ident = N.Ident;
    return;
  }
  CopierChampsNetEnXi(T, N, X, E);
  X.NumeroPersonnelDemandeur = PersonnelDAgentVlt(T, N.IdentAgentDemandeur, E, u"IdentAgentDemandeur", N.Ident);
  X.Circonstance = TexteAncien(N.Circonstance, E);
  X.CommentaireDemande = TexteAncien(N.CommentaireDemande, E);
}

}  // namespace

QV_CONVERSIONS_Punition

QV_INSTANCIATEUR_NET_DOR(PUNITION, &TInstanciateurPunition::Instancier)

}  // namespace qv
