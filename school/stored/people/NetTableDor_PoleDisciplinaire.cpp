/*
 * Reads and writes disciplinary poles and provides the built-in ones. An older record gets its
 * origin from its label. The empty pole is looked for at each initialisation, the three example
 * poles only when the table held none; both go through the same search by origin, then by label,
 * then creation.
 */
#include "school/stored/people/NetTableDor_PoleDisciplinaire.h"

#include "core/base/ResourceString.h"
#include "school/stored/core/ChampsStockesDor.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/people/TableDor_PoleDisciplinaire.h"
#include "school/tables/people/TableDor_Professeur.h"

namespace qv {

QV_RESOURCESTRING(SPoleArtistique, u"Pôle artistique")
QV_RESOURCESTRING(SPoleLitteraire, u"Pôle littéraire")
QV_RESOURCESTRING(SPoleScientifique, u"Pôle scientifique")

void TNetPoleDisciplinaireKRTAvantDorvan::ConvertirNetEnXi(const TypeNetPoleDisciplinaireKRTAvantDorvan& N,
                                                           TypePoleDisciplinaire& X, TRef<IErreur>& E, Integer AFlag) {
  if (AFlag == 2) return;  // a deletion converts nothing
  CopierChampsNetEnXi(*this, N, X, E);
  // The example poles in the order of their origins, from OCPD_Expl_Artistique.
  const Integer Rang = RangDeLibelle(X.Libelle, {u"Pôle artistique", u"Pôle littéraire", u"Pôle scientifique"});
  // The rank counts from 1, with 0 for no match: "Pôle littéraire" has rank 2 and gets OCPD_Vide +
  // 2, the second example origin. The list and the enumeration must therefore keep the same order.
  // Any other label, an empty one included, makes a user's pole.
  X.OrigineCreation = Rang ? static_cast<TypeOrigineCreationPoleDisciplinaire>(OCPD_Vide + Rang) : OCPD_Utilisateur;
}

Cardinal TGestionnaireArticlesInitiauxPoleDisciplinaire::TrouverOuCreerPole(TypeOrigineCreationPoleDisciplinaire AOrigine,
                                                                            const String& ALibelle,
                                                                            bool ALectureSeule) const {
  // The table is used without a test: both callers return early when the base does not have it,
  // and a new caller must do the same.
  TXiPoleDisciplinaire& Table = *BaseXiDor().Table<TXiPoleDisciplinaire>();
  return TrouverOuCreer(
      Table, AOrigine, [&] { return Table.ChercherParOrigine(AOrigine); }, [&] { return Table.ChercherParLibelle(ALibelle); },
      [&](IServicesConversionNet& S, TBaseXi* B) { return S.CreerPoleDisciplinaire(B, ALibelle); }, true, ALectureSeule,
      u"TGestionnaireArticlesInitiauxPoleDisciplinaire");
}

void TGestionnaireArticlesInitiauxPoleDisciplinaire::InitialiserArticlesSysteme(bool ALectureSeule) {
  TXiPoleDisciplinaire* Table = BaseXiDor().Table<TXiPoleDisciplinaire>();
  if (!Table) return;
  // On a read-only base without an empty pole this passes 0.
  Table->DefinirPoleVide(TrouverOuCreerPole(OCPD_Vide, String(), ALectureSeule));
}

void TGestionnaireArticlesInitiauxPoleDisciplinaire::CompleterArticlesInitiaux(Integer ANombreAvant) {
  if (ANombreAvant != 0 || !BaseXiDor().Table<TXiPoleDisciplinaire>()) return;
  // The last argument is false, so an example pole that is not found may be created.
  TrouverOuCreerPole(OCPD_Expl_Artistique, Texte(SPoleArtistique), false);
  TrouverOuCreerPole(OCPD_Expl_Litteraire, Texte(SPoleLitteraire), false);
  TrouverOuCreerPole(OCPD_Expl_Scientifique, Texte(SPoleScientifique), false);
}

QV_INSTANCIATEUR_NET_DOR(POLEDISCIPLINAIRE, &TInstanciateurPoleDisciplinaire::Instancier)

}  // namespace qv
