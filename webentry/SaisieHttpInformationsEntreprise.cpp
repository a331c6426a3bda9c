/*
 * Writes the details of the company a tutor belongs to, value by value, with a service call for
 * each one the request holds. The company number comes from the tutor's own record and not from
 * the request, so he can reach no other company.
 */
#include "webentry/SaisieHttpInformationsEntreprise.h"

#include "school/services/people/AppelsGardesEntreprises.h"
#include "school/tables/life/TableDor_MaitreDeStage.h"
#include "school/tables/core/BaseXiVlt.h"
#include "webentry/XmlDonnee.h"

namespace qv {

void TSaisieHttpInformationsEntreprise::TraiterSaisie(const TypeParametresHttpSaisie& P, TRef<IResultat>&) {
  VerifierXml(P.GenreEspace == Espace_Entreprise, u"Erreur espace");
  TypeMaitreDeStage Tuteur{};
  VerifierXml(FBaseXi->Table<TXiMaitreDeStage>()->LireSiExiste(P.NumeroUtilisateur, Tuteur),
              u"Erreur MaitreDeStage non trouvé");
  const Cardinal E = Tuteur.NumeroEntreprise;
  const TXmlUtilitaireVlt& U = *FXmlDonnee->FUtilitaire;
  // Fax and TelephoneFixe exist both under the root and under Responsable: the node passed here
  // and the function given with it decide together whether the company's number or the person's is
  // changed.
  const auto Texte = [&](const TNoeudXml& ANoeud, StringView ANom, bool (*AModifier)(Cardinal, const String&)) {
    String T;
    if (U.GetString(T, ANoeud, ANom)) AModifier(E, T);
  };
  const TNoeudXml& Racine = P.NoeudParametres;
  Texte(Racine, u"Fax", &ModifierEntrepriseFax);
  Texte(Racine, u"TelephoneFixe", &ModifierEntrepriseTelFixe);
  Texte(Racine, u"SIRET", &ModifierEntrepriseNoSIRET);
  Texte(Racine, u"URSSAF", &ModifierEntrepriseNoURSSAF);
  TNoeudXml Responsable;
  if (!U.GetNoeud(Responsable, Racine, u"Responsable")) return;
  Texte(Responsable, u"Nom", &ModifierEntrepriseNomResponsable);
  Texte(Responsable, u"Prenoms", &ModifierEntreprisePrenomResponsable);
  Texte(Responsable, u"EMail", &ModifierEntrepriseEmailResponsable);
  Texte(Responsable, u"TelephoneFixe", &ModifierEntrepriseTelFixeResponsable);
  Texte(Responsable, u"Fax", &ModifierEntrepriseFaxResponsable);
  // Presence is tested apart from the number, because a Civilite without a number gives 0, which
  // clears the title, while an absent one must leave it alone.
  if (U.Existe(Responsable, u"Civilite"))
    ModifierEntrepriseCiviliteResponsable(E, NumeroVerifie(*FXmlDonnee->FCivilite, Responsable, u"Civilite"));
}

}  // namespace qv
