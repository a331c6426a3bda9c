#include "webentry/SaisieHttp.h"

#include "school/tables/contacts/TableDor_RelationEleveResponsable.h"
#include "school/tables/core/BaseXiVlt.h"
#include "webentry/ResultatSaisieHttp.h"
#include "webentry/XmlDonnee.h"

namespace qv {

namespace {
[[noreturn]] void LeverCritique(const char16_t* AMessage) {
  Construire<TErreurCritiqueSaisieHttp>(String(AMessage))->Lever();
  __builtin_unreachable();  // Lever is [[noreturn]], but GCC does not see it through the reference
}

bool EspaceAvecMembre(TypeGenreEspace AEspace) {
  return AEspace == Espace_Parent || AEspace == Espace_Entreprise || AEspace == Espace_Academie ||
         AEspace == Mobile_Parent;
}

}  // namespace

void TSaisieHttp::VerifierXml(Boolean ACondition, StringView AMessage) {
  if (ACondition) return;
  Construire<TErreurCritiqueXmlSaisieHttp>(AMessage.empty() ? String(u"Erreur xml") : String(AMessage))->Lever();
}

bool TSaisieHttp::MembreAutorise(const TypeParametresHttpSaisie& P) const {
  if (P.NumeroMembre == 0) return true;
  switch (P.GenreEspace) {
    case Espace_Parent:
    case Mobile_Parent:
      return P.GenreMembre == HttpRessource_Eleve &&
             FBaseXi->Table<TXiRelationEleveResponsable>()->SontLies(P.NumeroMembre, P.NumeroUtilisateur);
    // The internships a supervisor follows and the disciplines of an inspector are read from
    // their link tables; until those are built, no member can be shown to be the user's own.
    case Espace_Entreprise:
    case Espace_Academie: return false;
    default: return true;
  }
}

void TSaisieHttp::LancerSaisie(const TNoeudXml& ANoeudParametres, TDictionnaireFlux* ADictionnaireFlux,
                               Boolean ASaisieSansMembre, TRef<IResultat>& AResultat) {
  TypeParametresHttpSaisie P;
  P.NoeudParametres = ANoeudParametres;
  P.DictionnaireFlux = ADictionnaireFlux;
  const TXmlUtilitaireVlt& U = *FXmlDonnee->FUtilitaire;

  if (!U.GetGenreEnum(P.GenreEspace, P.NoeudParametres, u"Espace"))
    LeverCritique(u"Genre Espace de saisie non renseigné !");

  TNoeudXml Signature;
  if (!U.GetNoeud(Signature, P.NoeudParametres, u"_Signature_"))
    Construire<TErreurCritiqueXmlSaisieHttp>(String(u"Noeud signature de saisie inexistant"))->Lever();

  // The user: in a space with users, an ident that names no article is refused.
  const bool AvecUtilisateur =
      FXmlDonnee->FUtilisateur->GetNumeroEtGenre(P.NumeroUtilisateur, P.GenreUtilisateur, u"Utilisateur", Signature,
                                                 P.GenreEspace);
  if (!AvecUtilisateur && P.GenreUtilisateur != HttpRessource_Aucune) LeverCritique(u"Utilisateur non renseigné !");

  if (EspaceAvecMembre(P.GenreEspace)) {
    const bool Resolu = FXmlDonnee->GetNumeroEtGenre(P.NumeroMembre, P.GenreMembre, u"Membre", Signature);
    if (!Resolu && !ASaisieSansMembre) LeverCritique(u"Membre non renseigné !");
    if (!MembreAutorise(P)) LeverCritique(u"Membre non autorisé !");
  } else {
    P.NumeroMembre = P.NumeroUtilisateur;
    P.GenreMembre = P.GenreUtilisateur;
  }

  U.GetGenreEnum(P.Onglet, Signature, u"Onglet");
  TraiterSaisie(P, AResultat);
}

}  // namespace qv
