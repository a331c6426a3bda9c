/*
 * Gives the texts a message needs about a person (title, name, address) from the person's number,
 * whatever their kind. VisuMessagePourGenre chooses the query class for the kind and wraps its
 * common interface in a TVisuMessage, whose methods forward to it. When the base or the interface
 * is absent, the wrapper still exists and its texts are empty.
 */
#include "school/stored/communication/UtilitaireDor_Message.h"

#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/people/RequetesVisu_Entreprise.h"
#include "school/tables/people/RequetesVisu_Eleve.h"
#include "school/tables/life/RequetesVisu_MaitreDeStage.h"
#include "school/tables/people/RequetesVisu_Responsable.h"
#include "school/tables/people/RequetesVisu_Professeur.h"

namespace qv {

namespace {
// The query object of that class in the base, as the interface when it implements it.
template <class T>
TRef<IRequetesVisuIndividuMessage> RequetesIndividu(const TBaseXiDor* ABase) {
  // A null base or a null query object ends as an empty reference, which the methods of
  // TVisuMessage test before each call.
  T* R = ABase ? ABase->Requetes<T>() : nullptr;
  return R ? Supports<IRequetesVisuIndividuMessage>(R) : TRef<IRequetesVisuIndividuMessage>();
}
}  // namespace

// Each use defines one TVisuMessage method that forwards the number to the named interface call,
// or returns an empty text without an interface. A new text that needs only the number can be
// added as one more line before the #undef.
#define QV_TEXTE_VISU_MESSAGE_(Operation, Appel)                  \
  String TVisuMessage::Operation(Cardinal ANumero) const {        \
    return FRequetes ? FRequetes->Appel(ANumero) : String();      \
  }
QV_TEXTE_VISU_MESSAGE_(CiviliteIndividuNumero, GetLibelleCivilite)
QV_TEXTE_VISU_MESSAGE_(Adresse1IndividuNumero, GetAdresse1)
QV_TEXTE_VISU_MESSAGE_(Adresse2IndividuNumero, GetAdresse2)
QV_TEXTE_VISU_MESSAGE_(Adresse3IndividuNumero, GetAdresse3)
QV_TEXTE_VISU_MESSAGE_(Adresse4IndividuNumero, GetAdresse4)
QV_TEXTE_VISU_MESSAGE_(CodePostalIndividuNumero, GetCodePostal)
QV_TEXTE_VISU_MESSAGE_(VilleIndividuNumero, GetVille)
QV_TEXTE_VISU_MESSAGE_(DepartementIndividuNumero, GetCodeDepartement)
QV_TEXTE_VISU_MESSAGE_(PaysIndividuNumero, GetPays)
#undef QV_TEXTE_VISU_MESSAGE_

String TVisuMessage::NomEtPrenomIndividuNumero(Cardinal ANumeroIndividu, TypeModeNomEtPrenom AModeNomEtPrenom) const {
  // The other name methods all end here, so the test for a missing interface is made once for
  // them.
  return FRequetes ? FRequetes->GetNomIndividu(ANumeroIndividu, AModeNomEtPrenom) : String();
}

String TVisuMessage::NomIndividuNumero(Cardinal ANumeroDestinataire) const {
  return NomEtPrenomIndividuNumero(ANumeroDestinataire, MNP_Nom);
}

String TVisuMessage::NomIndividuNumero(Cardinal ANumeroDestinataire, bool AAvecPrenom, bool AAvecCivilite) const {
  return NomEtPrenomIndividuNumero(ANumeroDestinataire, ModeNom(AAvecPrenom, AAvecCivilite));
}

String TVisuMessage::NomPrenomIndividuNumero(Cardinal ANumeroDestinataire) const {
  return NomEtPrenomIndividuNumero(ANumeroDestinataire, MNP_Nom_Prenom);
}

// Turns the two flags into one mode: first name without title gives MNP_Nom_Prenom, title without
// first name gives MNP_Civ_Nom, and neither gives MNP_Nom.
TypeModeNomEtPrenom TVisuMessage::ModeNom(bool AAvecPrenom, bool AAvecCivilite) {
  if (AAvecPrenom) return AAvecCivilite ? MNP_Civ_Nom_Prenom : MNP_Nom_Prenom;
  return AAvecCivilite ? MNP_Civ_Nom : MNP_Nom;
}

// Callers must tell two results apart: a null pointer for a kind not listed in the switch, and an
// object with empty texts for a listed kind whose queries could not be obtained. The pointer must
// therefore be tested before use.
std::unique_ptr<TVisuMessage> VisuMessagePourGenre(const TBaseXiDor* ABaseXi, TypeGenreIndividuMessage AGenre) {
  TRef<IRequetesVisuIndividuMessage> R;
  switch (AGenre) {
    case GIM_Professeur: R = RequetesIndividu<TRequetesVisuProfesseur>(ABaseXi); break;
    case GIM_Responsable: R = RequetesIndividu<TRequetesVisuResponsable>(ABaseXi); break;
    case GIM_Eleve: R = RequetesIndividu<TRequetesVisuEleve>(ABaseXi); break;
    case GIM_Personnel: R = RequetesIndividu<TRequetesVisuPersonnel>(ABaseXi); break;
    case GIM_MaitreDeStage: R = RequetesIndividu<TRequetesVisuMaitreDeStage>(ABaseXi); break;
    case GIM_IPR: R = RequetesIndividu<TRequetesVisuInspecteurPedagogique>(ABaseXi); break;
    case GIM_RespEntreprise: R = RequetesIndividu<TRequetesVisuEntreprise>(ABaseXi); break;
    default: return nullptr;
  }
  return std::make_unique<TVisuMessage>(std::move(R));
}

}  // namespace qv
