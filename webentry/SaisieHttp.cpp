/*
 * Takes a web-entry request from its root XML element to the code that handles its kind.
 * LancerSaisie fills a parameter record local to the call, checks who is asking and for whom, then
 * passes the record to TraiterSaisie. The other methods are checks for handlers to call while
 * reading their own elements. They refuse by raising: a critical XML error for malformed input, a
 * plain error for missing rights, a cancellation for a reference the handler guards. The object
 * itself holds just the base and the XML reader, so one handler can serve many requests.
 */
#include "webentry/SaisieHttp.h"

#include "core/base/Chaines.h"
#include "core/objets/Domaine.h"
#include "school/tables/assessment/Requetes_EquipePedagogique.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/people/TableDor_RelationEleveResponsable.h"
#include "school/tables/life/TableDor_RelationStageMaitreDeStage.h"
#include "school/tables/life/TableDor_Stage.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/people/TableDor_AutorisationProfesseur.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/core/RequetesVisu_CalculMoyenne.h"
#include "school/tables/core/Requetes_EleveVlt.h"
#include "school/tables/people/TableDor_RelationPersonnelRessource.h"
#include "school/tables/teaching/TableDor_RelationInspecteurDiscipline.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"
#include "webentry/OptionsSaisieHttp.h"
#include "webentry/ResultatSaisieHttp.h"
#include "webentry/XmlDonnee.h"
#include "webentry/XmlUtilitaireXi.h"

namespace qv {

namespace {
[[noreturn]] void LeverCritique(const char16_t* AMessage) {
  Construire<TErreurCritiqueSaisieHttp>(String(AMessage))->Lever();
  __builtin_unreachable();  // Lever is [[noreturn]], but GCC does not see it through the reference
}

// In these spaces the user acts for somebody else. A space added here also needs its case in
// MembreAutorise, whose default accepts the member.
bool EspaceAvecMembre(TypeGenreEspace AEspace) {
  return AEspace == Espace_Parent || AEspace == Espace_Entreprise || AEspace == Espace_Academie ||
         AEspace == Mobile_Parent;
}

}  // namespace

// Callers go on as if the condition held, so a failed check must leave by the exception thrown in
// Lever.
void TSaisieHttp::VerifierXml(Boolean ACondition, StringView AMessage) {
  if (ACondition) return;
  Construire<TErreurCritiqueXmlSaisieHttp>(AMessage.empty() ? String(u"Erreur xml") : String(AMessage))->Lever();
}

void TSaisieHttp::LeverDroitsInsuffisants() {
  Construire<TErreurSaisieHttp>(String(CMessageDroitsInsuffisants))->Lever();
  __builtin_unreachable();
}

bool TSaisieHttp::MembreAutorise(const TypeParametresHttpSaisie& P) const {
  if (P.NumeroMembre == 0) return true;
  switch (P.GenreEspace) {
    case Espace_Parent:
    case Mobile_Parent:
      // The kind is tested along with the number because numbers belong to a table: pupil 12 and
      // teacher 12 are different articles.
      return P.GenreMembre == HttpRessource_Eleve &&
             FBaseXi->Table<TXiRelationEleveResponsable>()->SontLies(P.NumeroMembre, P.NumeroUtilisateur);
    case Espace_Entreprise: {
      // A pupil of one of the internships the supervisor follows.
      if (P.GenreMembre != HttpRessource_Eleve) return false;
      const auto& Liens = *FBaseXi->Table<TXiRelationStageMaitreDeStage>();
      const auto& Stages = *FBaseXi->Table<TXiStage>();
      // Goes from the supervisor's links to their internships and from these to the pupil. A link
      // whose internship no longer exists is skipped, not refused.
      for (Cardinal L : Liens.GetListeNumerosParMaitreDeStage(P.NumeroUtilisateur)) {
        TypeStage Stage{};
        if (Stages.LireSiExiste(Liens.Lire(L).NumeroStage, Stage) && Stage.NumeroEleve == P.NumeroMembre) return true;
      }
      return false;
    }
    case Espace_Academie: {
      // A teacher of one of the inspector's disciplines.
      TypeProfesseur Professeur{};
      // The read fills Professeur before its discipline is tested. A teacher without a discipline
      // (0) is refused at once, as there is nothing to compare with the inspector's list.
      if (P.GenreMembre != HttpRessource_Enseignant ||
          !FBaseXi->Table<TXiProfesseur>()->LireSiExiste(P.NumeroMembre, Professeur) || Professeur.NumeroDiscipline == 0)
        return false;
      for (Cardinal D : FBaseXi->Table<TXiRelationInspecteurDiscipline>()->GetDisciplinesDInspecteur(P.NumeroUtilisateur))
        if (D == Professeur.NumeroDiscipline) return true;
      return false;
    }
    // LancerSaisie calls this method just for the spaces of EspaceAvecMembre, each of which has a
    // case above.
    default: return true;
  }
}

bool TSaisieHttp::ProfesseurEnseigneService(const TXiService& AServices, Cardinal AService, Cardinal AProfesseur) {
  if (AService == 0 || AProfesseur == 0 || !AServices.ArticleExiste(AService)) return false;
  if (AServices.EstProfesseurDuService(AService, AProfesseur)) return true;
  // A group's part within a class may have its teachers on the service without class. If service
  // 40 is such a part of service 12, a teacher attached to 12 alone is accepted for 40.
  const Cardinal SansClasse = AServices.EstServiceDeGroupeDeClasse(AService) ? AServices.GetServiceSansClasse(AService) : 0;
  return SansClasse != 0 && AServices.EstProfesseurDuService(SansClasse, AProfesseur);
}

bool TSaisieHttp::NoteVerifiee(Word& AValeur, const TNoeudXml& ANoeud, StringView ANom) const {
  const TXmlUtilitaireVlt& U = *FXmlDonnee->FUtilitaire;
  TypeHttpVariable Type = TypeHttpCategorie;
  String Texte;
  // A missing mark is not an error: the answer is false and AValeur keeps what the caller put
  // there.
  if (!U.GetType(Type, ANoeud, ANom)) return false;
  VerifierXml(Type == TypeHttpNote && U.GetValeur(Texte, TypeHttpNote, ANoeud, ANom));
  auto* Textes = FBaseXi->Requetes<TRequetesVisuCalculMoyenne>();
  bool Lue = false;
  if (Textes) {
    // The conversion throws on a text that is no mark. The exception is absorbed here so that the
    // caller gets the same "Erreur xml" as for other malformed values.
    try {
      AValeur = THttpChaineVlt::StringToTypeNote(*Textes, Texte);
      Lue = true;
    } catch (const std::exception&) {
    }
  }
  // This stays outside the try block, where the catch could swallow the refusal itself. It also
  // refuses when the mark requests are unavailable, since Lue is then still false.
  VerifierXml(Lue);
  return true;
}

bool TSaisieHttp::ProfesseurDuCours(const TBaseXiVlt& ABase, Cardinal ACours, Cardinal AProfesseur) {
  if (ACours == 0 || AProfesseur == 0) return false;
  for (Cardinal P : ABase.Table<TXiRelationCoursRessource>()->ProfesseursDeCours(ACours))
    if (P == AProfesseur) return true;
  return false;
}

void TSaisieHttp::VerifierDroits(bool ACondition) {
  if (!ACondition) LeverDroitsInsuffisants();
}

TypeAutorisationModeEnseignant TSaisieHttp::DroitsInternetProfesseur(const TypeParametresHttpSaisie& P) const {
  TypeProfesseur Professeur{};
  TypeAutorisationProfesseur Droits{};
  // The order of the tests matters: the first read fills Professeur, whose NumeroAutorisation the
  // second read needs.
  if (P.GenreUtilisateur != HttpRessource_Enseignant ||
      !FBaseXi->Table<TXiProfesseur>()->LireSiExiste(P.NumeroUtilisateur, Professeur) ||
      !FBaseXi->Table<TXiAutorisationProfesseur>()->LireSiExiste(Professeur.NumeroAutorisation, Droits))
    return TypeAutorisationModeEnseignant{};
  return Droits.AutInternet;
}

void TSaisieHttp::VerifierProfesseurDuService(const TypeParametresHttpSaisie& P, Cardinal AService) const {
  VerifierDroits(P.GenreUtilisateur == HttpRessource_Enseignant &&
                 ProfesseurEnseigneService(*FBaseXi->Table<TXiService>(), AService, P.NumeroUtilisateur));
}

void TSaisieHttp::VerifierProfesseurDuCours(const TypeParametresHttpSaisie& P, Cardinal ACours) const {
  VerifierDroits(P.GenreUtilisateur == HttpRessource_Enseignant && ProfesseurDuCours(*FBaseXi, ACours, P.NumeroUtilisateur));
}

void TSaisieHttp::VerifierProfesseurDeLaClasse(const TypeParametresHttpSaisie& P, Cardinal AClasse) const {
  // Starts as false and turns true only on a match, so a user who is no teacher, a zero number and
  // unavailable requests all end in the same refusal.
  bool Membre = false;
  if (P.GenreUtilisateur == HttpRessource_Enseignant && P.NumeroUtilisateur != 0 && AClasse != 0)
    if (const auto* Equipes = FBaseXi->Requetes<TRequetesEquipePedagogique>())
      for (Cardinal Professeur : Equipes->EquipePedagogique(TypeGenreRessource::Classe, AClasse, DomaineAnneeComplete,
                                                            true, false, true, false, nullptr))
        Membre = Membre || Professeur == P.NumeroUtilisateur;
  VerifierDroits(Membre);
}

void TSaisieHttp::VerifierPersonnelDeLEleve(const TypeParametresHttpSaisie& P, Cardinal AEleve) const {
  const auto* Eleves = FBaseXi->Requetes<TRequetesEleveVlt>();
  // A pupil without a class gives 0, which is refused below before the staff links are consulted.
  const Cardinal Classe = Eleves ? Eleves->GetClasseDeLEleve(AEleve) : 0;
  VerifierDroits(P.GenreUtilisateur == HttpRessource_Personnel && Classe != 0 &&
                 FBaseXi->Table<TXiRelationPersonnelRessource>()->EstPersonnelDeClasse(P.NumeroUtilisateur, Classe));
}

void TSaisieHttp::VerifierEleveDuMembre(const TypeParametresHttpSaisie& P, Cardinal AEleve) const {
  const bool Parent = (P.GenreEspace == Espace_Parent || P.GenreEspace == Mobile_Parent) &&
                      P.GenreMembre == HttpRessource_Eleve;
  // In the pupils' space LancerSaisie has copied the user into the member, so comparing with
  // NumeroMembre compares with the pupil himself. For parents, the link to the child was checked
  // there by MembreAutorise.
  const bool Lui = P.GenreEspace == Espace_Eleve && P.GenreUtilisateur == HttpRessource_Eleve;
  // Zero is tested apart because a request without a member has NumeroMembre 0, which would
  // otherwise equal a missing pupil.
  if (AEleve == 0 || !(Parent || Lui) || P.NumeroMembre != AEleve) LeverDroitsInsuffisants();
}

Cardinal TSaisieHttp::NumeroVerifie(const TXmlUtilitaireXi& ALecteur, const TNoeudXml& ANoeud, StringView ANom,
                                    bool ARequis, bool AVirtuel) const {
  String Texte;
  if (!ALecteur.GetAttribut(Texte, ANoeud, ANom, u"N") || Texte.empty()) {
    VerifierXml(!ARequis);
    return 0;
  }
  Int64 Ident = 0;
  // Int64 holds both the negative numbers and the full unsigned range. With AVirtuel "-3" passes
  // and reads as 0; without it the lower bound is 0 and "-3" raises "Erreur xml".
  VerifierXml(EssayerEntierDecimal(Texte, Ident, AVirtuel ? -0x7FFFFFFFLL : 0, 0xFFFFFFFF));
  // This comes before the ARequis test, so a caller passing both flags must still expect 0.
  if (Ident < 0) return 0;
  if (Ident == 0) {
    VerifierXml(!ARequis);
    return 0;
  }
  Cardinal Numero = 0;
  // Ident is the number written in the request; what is returned is the article number the reader
  // finds for it, and the two must not be mixed.
  VerifierXml(ALecteur.GetNumeroNoeud(Numero, ANoeud, ANom) && Numero != 0);
  return Numero;
}

Cardinal TSaisieHttp::NumeroOuAnnulation(const TXmlUtilitaireXi& ALecteur, const TNoeudXml& ANoeud, StringView ANom,
                                         StringView AMessage) const {
  String Texte;
  Int64 Ident = 0;
  Cardinal Numero = 0;
  if (ALecteur.GetAttribut(Texte, ANoeud, ANom, u"N") && !Texte.empty()) {
    VerifierXml(EssayerEntierDecimal(Texte, Ident, -0x7FFFFFFFLL, 0xFFFFFFFF));
    // Malformed text has already been refused above, so what fails here ends in the cancellation:
    // "abc" raises "Erreur xml", while "0", "-5" or an unknown ident cancels with AMessage.
    if (Ident > 0 && ALecteur.GetNumeroNoeud(Numero, ANoeud, ANom) && Numero != 0) return Numero;
  }
  Construire<TAnnulationSaisieHttp>(String(AMessage))->Lever();
  __builtin_unreachable();
}

TypeXmlEtatNoeud TSaisieHttp::EtatDe(const TXmlUtilitaireXi& ALecteur, const TNoeudXml& ANoeud) {
  TypeXmlEtatNoeud Etat = XmlEtatNoeud_Aucun;
  ALecteur.GetEtat(Etat, ANoeud, u"");
  return Etat;
}

std::vector<TNoeudXml> TSaisieHttp::ElementsVerifies(const TNoeudXml& ANoeud, StringView ANom) const {
  std::vector<TNoeudXml> Elements;
  if (ANoeud.EstNul()) return Elements;
  const Cardinal Max = NombreMaxElementsSaisieCourant();
  const TXmlUtilitaire& U = *FXmlDonnee->FUtilitaire;
  TNoeudXml E;
  for (bool Encore = U.GetFirst(E, ANoeud, ANom); Encore; Encore = U.GetNext(E, ANoeud, ANom)) {
    // The size is checked before the element is added: with a cap of 500, the 501st match raises
    // and the list never exceeds the cap.
    VerifierXml(Elements.size() < Max);
    Elements.push_back(E);
  }
  return Elements;
}

Cardinal TSaisieHttp::GenreVerifie(const TNoeudXml& ANoeud, StringView ANom, Cardinal AMax) const {
  String Texte;
  if (!FXmlDonnee->FUtilitaire->GetAttribut(Texte, ANoeud, ANom, u"G") || Texte.empty()) return 0;
  Int64 V = 0;
  VerifierXml(EssayerEntierDecimal(Texte, V, 0, AMax));
  // The range check has kept V between 0 and AMax, itself a Cardinal, so the cast loses nothing.
  return static_cast<Cardinal>(V);
}

bool TSaisieHttp::CardinalVerifie(Cardinal& AValeur, const TNoeudXml& ANoeud, StringView ANom, Cardinal AMax) const {
  // Set before any test, so the caller reads 0 when the element is missing.
  AValeur = 0;
  String Texte;
  if (!FXmlDonnee->FUtilitaire->GetValeur(Texte, TypeHttpCardinal, ANoeud, ANom)) return false;
  Int64 V = 0;
  VerifierXml(EssayerEntierDecimal(Texte, V, 0, AMax));
  AValeur = static_cast<Cardinal>(V);
  return true;
}

void TSaisieHttp::LancerSaisie(const TNoeudXml& ANoeudParametres, TDictionnaireFlux* ADictionnaireFlux,
                               Boolean ASaisieSansMembre, TRef<IResultat>& AResultat) {
  // The record lives on the stack because the handler is shared; keeping it in a field would mix
  // one request's user with another's.
  TypeParametresHttpSaisie P;
  P.NoeudParametres = ANoeudParametres;
  P.DictionnaireFlux = ADictionnaireFlux;
  const TXmlUtilitaireVlt& U = *FXmlDonnee->FUtilitaire;

  // The space is read first because the user's lookup and the member's rule both depend on it.
  if (!U.GetGenreEnum(P.GenreEspace, P.NoeudParametres, u"Espace"))
    LeverCritique(u"Genre Espace de saisie non renseigné !");

  TNoeudXml Signature;
  if (!U.GetNoeud(Signature, P.NoeudParametres, u"_Signature_"))
    Construire<TErreurCritiqueXmlSaisieHttp>(String(u"Noeud signature de saisie inexistant"))->Lever();

  // The user: in a space with users, an ident that names no article is refused.
  const bool AvecUtilisateur =
      FXmlDonnee->FUtilisateur->GetNumeroEtGenre(P.NumeroUtilisateur, P.GenreUtilisateur, u"Utilisateur", Signature,
                                                 P.GenreEspace);
  // A false answer with no user kind means a space without users, which is accepted. With a kind
  // set, a user was expected and not found.
  if (!AvecUtilisateur && P.GenreUtilisateur != HttpRessource_Aucune) LeverCritique(u"Utilisateur non renseigné !");

  if (EspaceAvecMembre(P.GenreEspace)) {
    const bool Resolu = FXmlDonnee->GetNumeroEtGenre(P.NumeroMembre, P.GenreMembre, u"Membre", Signature);
    if (!Resolu && !ASaisieSansMembre) LeverCritique(u"Membre non renseigné !");
    // ASaisieSansMembre excuses a missing member but not a foreign one: a member that was resolved
    // must still pass this check.
    if (!MembreAutorise(P)) LeverCritique(u"Membre non autorisé !");
  } else {
    // Elsewhere the user is his own member, so handlers can read the member fields in any space.
    P.NumeroMembre = P.NumeroUtilisateur;
    P.GenreMembre = P.GenreUtilisateur;
  }

  // The answer is ignored because the tab is optional: a request without it keeps the record's
  // default, Onglet_General_Racine.
  U.GetGenreEnum(P.Onglet, Signature, u"Onglet");
  TraiterSaisie(P, AResultat);
}

}  // namespace qv
