// The marks-statement templates' operations written by hand: the addressee block, the print
// header, a foot block's look, and the deletion that moves the template's classes onto the
// built-in standard template first.
#include "school/services/assessment/ServiceMaquetteReleve.h"

#include "services/ExceptionsServices.h"
#include "core/base/ResourceString.h"
#include "school/services/teaching/I_ServiceClasse.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/assessment/TableDor_MaquetteReleve.h"

namespace qv {

QV_RESOURCESTRING(SAffichageDestinataireInvalide, u"Affichage du destinataire invalide : %d")
QV_RESOURCESTRING(SBlocPiedDeReleveInvalide, u"Bloc de pied de relevé invalide : %d")

// The addressee hidden turns both its layout options off; the name alone, the window envelope.
// The template is written once, with all three fields.
void TServiceMaquetteReleve::ModifierAfficherDestinataire(Cardinal ANumeroMaquetteReleve,
                                                          TypeAffichageDestinataire AAfficherDestinataire) {
  if (Cardinal(AAfficherDestinataire) > Cardinal(AD_AfficherAdresse))
    throw EArgumentInvalide(Texte(SAffichageDestinataireInvalide, {Integer(AAfficherDestinataire)}));
  ModifierArticleExistant(FTable, ANumeroMaquetteReleve, [&](TypeMaquetteReleve& M) {
    M.AfficherDestinataire = AAfficherDestinataire;
    if (AAfficherDestinataire != AD_AfficherAdresse) M.DestinataireFormatEnveloppe = false;
    if (AAfficherDestinataire == AD_NePasAfficher) M.DestinataireNomPlusPrenom = false;
  });
}

// The table refuses 0 or a missing header (its reference is required): the template then keeps
// its header and its display.
void TServiceMaquetteReleve::ModifierNumeroEntete(Cardinal ANumeroMaquetteReleve, Cardinal ANumeroEntete) {
  ModifierArticleExistant(FTable, ANumeroMaquetteReleve, [&](TypeMaquetteReleve& M) {
    M.NumeroEntete = ANumeroEntete;
    M.AfficherEnteteEtablissement = true;
  });
}

void TServiceMaquetteReleve::ModifierEsthetique(Cardinal ANumeroMaquetteReleve, TypeBlocsPiedDeReleve ABlocsPiedDeReleve,
                                                const std::function<void(TypeEsthetiqueReleve&)>& AChanger) {
  if (Cardinal(ABlocsPiedDeReleve) > Cardinal(BPR_Appreciation))
    throw EArgumentInvalide(Texte(SBlocPiedDeReleveInvalide, {Integer(ABlocsPiedDeReleve)}));
  ModifierArticleExistant(FTable, ANumeroMaquetteReleve,
                          [&](TypeMaquetteReleve& M) { AChanger(M.EsthetiqueReleve[ABlocsPiedDeReleve]); });
}

// The standard template and every built-in one are refused; the classes of the template move to
// the standard one through the classes' service, in the index's order; any failure undoes all.
void TServiceMaquetteReleve::Supprimer(Cardinal ANumeroMaquetteReleve) {
  SupprimerArticleAvecCascade(this, FTable, ANumeroMaquetteReleve, true, [&] {
    TXi_::VerifierArticle(FTable, ANumeroMaquetteReleve, false);
    const Cardinal Standard = FTable->GetNumeroMaquetteStandard();
    const TCardinalDynArray Classes = TableDeBase<TXiClasse>(BaseXi())->NumerosClassesDeMaquetteReleve(ANumeroMaquetteReleve);
    if (Classes.empty()) return;
    const TRef<IServiceClasse> ServiceClasses = GetServiceClasse(ListeProxies());
    for (const Cardinal C : Classes) ServiceClasses->ModifierMaquetteReleve(C, Standard);
  });
}

QV_SERVICE_LOCAL(TServiceMaquetteReleve)

}  // namespace qv
