#include "school/stored/teaching/NetTableDor_RelationCahierDeTexteElement.h"

#include "core/base/ResourceString.h"
#include "school/stored/core/ReferencesParGenreDor.h"
#include "school/tables/core/TableDor_CahierDeTexte.h"
#include "school/tables/core/TableDor_RelationCahierDeTexteElement.h"
#include "school/tables/core/TableDor_RelationDossierProgressionElement.h"

namespace qv {

QV_RESOURCESTRING(SElementCDTInexistant, u"ElementCDT inexistant")

namespace {
constexpr Byte cDernierGenreElement = static_cast<Byte>(tGECDT_TravailAFaire);
}  // namespace

void TNetRelationCahierDeTexteElement::ConvertirNetEnXi(const TypeNetRelationCahierDeTexteElement& ANet,
                                                        TypeRelationCahierDeTexteElement& AXi, TRef<IErreur>& AErreur,
                                                        Integer AFlag) {
  if (AFlag == 2) return;  // a deletion converts nothing
  AXi.Ident = ANet.Ident;
  AXi.NumeroCahierDeTexte =
      IdentVersNumero<TXiCahierDeTexte>(ANet.IdentCahierDeTexte, true, AErreur, u"IdentCahierDeTexte", ANet.Ident);
  // A genre beyond the type reads as the first one, so that no lookup by genre overruns.
  AXi.GenreElementCDT = ANet.GenreElementCDT <= cDernierGenreElement
                            ? static_cast<TypeGenreElementCDT>(ANet.GenreElementCDT)
                            : tGECDT_ContenuDeCours;
  AXi.NumeroElementCDT = ConvertirReferenceDeGenre<TypeGenreElementCDT>(
      *this, ANet.GenreElementCDT, 0, cDernierGenreElement, ANet.IdentElementCDT, true, Texte(SElementCDTInexistant),
      AErreur);
  AXi.Ordre = ANet.Ordre;
  AXi.NumeroRelationDossierProgressionElement = IdentVersNumero<TXiRelationDossierProgressionElement>(
      ANet.IdentRelationDossierProgressionElement, false, AErreur);
}

void TNetRelationCahierDeTexteElement::ConvertirXiEnNet(const TypeRelationCahierDeTexteElement& AXi,
                                                        TypeNetRelationCahierDeTexteElement& ANet,
                                                        TRef<IErreur>& AErreur, Cardinal, Integer) {
  ANet.Ident = AXi.Ident;
  ANet.IdentCahierDeTexte = NumeroVersIdent<TXiCahierDeTexte>(AXi.NumeroCahierDeTexte, true, AErreur);
  ANet.GenreElementCDT = static_cast<Byte>(AXi.GenreElementCDT);
  ANet.IdentElementCDT = ConvertirReferenceDeGenre<TypeGenreElementCDT>(
      *this, ANet.GenreElementCDT, 0, cDernierGenreElement, AXi.NumeroElementCDT, false, Texte(SElementCDTInexistant),
      AErreur);
  ANet.Ordre = AXi.Ordre;
  ANet.IdentRelationDossierProgressionElement =
      NumeroVersIdent<TXiRelationDossierProgressionElement>(AXi.NumeroRelationDossierProgressionElement, false, AErreur);
}

QV_INSTANCIATEUR_NET_DOR(RELATIONCAHIERDETEXTEELEMENT, &TInstanciateurRelationCahierDeTexteElement::Instancier)

}  // namespace qv
