/*
 * Converts the links between groups and their components in both directions, then registers their
 * instantiator. The shared field copy runs first; the component is then resolved by hand, because
 * its genre decides which table its reference belongs to.
 */
#include "school/stored/teaching/NetTableDor_RelationGroupeComposante.h"

#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_PartieDeClasse.h"
#include "school/tables/teaching/TableDor_RelationGroupeComposante.h"

namespace qv {

void TNetRelationGroupeComposante::ConvertirNetEnXi(const TypeNetRelationGroupeComposante& ANet,
                                                    TypeRelationGroupeComposante& AXi, TRef<IErreur>& AErreur,
                                                    Integer) {
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  AXi.GenreComposante = ANet.GenreComposante;
  // Class and class part idents are looked up in separate tables: ident 12 is sought among the
  // classes when the genre is Classe, among the class parts for any other value.
  AXi.NumeroComposante =
      ANet.GenreComposante == TypeGenreRessource::Classe
          ? IdentVersNumero<TXiClasse>(ANet.IdentComposante, true, AErreur, u"IdentComposante", ANet.Ident)
          : IdentVersNumero<TXiPartieDeClasse>(ANet.IdentComposante, true, AErreur, u"IdentComposante", ANet.Ident);
}

void TNetRelationGroupeComposante::ConvertirXiEnNet(const TypeRelationGroupeComposante& AXi,
                                                    TypeNetRelationGroupeComposante& ANet, TRef<IErreur>& AErreur,
                                                    Cardinal, Integer) {
  CopierChampsXiEnNet(*this, AXi, ANet, AErreur);
  ANet.GenreComposante = AXi.GenreComposante;
  // Must choose the table by the same test as the reading above, or a saved component would come
  // back as another article.
  ANet.IdentComposante = AXi.GenreComposante == TypeGenreRessource::Classe
                             ? NumeroVersIdent<TXiClasse>(AXi.NumeroComposante, true, AErreur)
                             : NumeroVersIdent<TXiPartieDeClasse>(AXi.NumeroComposante, true, AErreur);
}

QV_INSTANCIATEUR_NET_DOR(RELATIONGROUPECOMPOSANTE, &TInstanciateurRelationGroupeComposante::Instancier)

}  // namespace qv
