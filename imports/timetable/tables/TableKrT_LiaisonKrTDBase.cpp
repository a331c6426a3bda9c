#include "imports/timetable/tables/TableKrT_LiaisonKrTDBase.h"

#include "imports/timetable/tables/TableKrT_FichierOuDonneeKrTDBase.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiLiaisonKrTDBase, TXiLiaisonKrTDBase_Base)

void TXiLiaisonKrTDBase::ListeLiaisonsDuPere(const TXiFichierOuDonneeKrTDBase& AFichiers, Cardinal ANumero,
                                             TypeListeCardinal& AListe) const {
  AListe.Vider();
  if (!AFichiers.ArticleExiste(ANumero)) return;
  TypeParcoursXi LParcours;
  InitialiserParcours(LParcours);
  while (Suivant(LParcours))
    if (ArticleParcours(LParcours)->FContenu.NumFichierPereDonnee == ANumero) AListe.Ajouter(LParcours.FNumero);
}

}  // namespace qv
