// The base class of the web-entry handlers: one object per kind of entry, shared by every
// request of that kind and keeping nothing between them. LancerSaisie reads what every request
// carries (the web space, the signature with the user, the member and the tab), refuses a
// request whose space, signature, user or member is missing or not allowed, and hands the rest
// to the kind's TraiterSaisie.
//
// What every request carries, under the root element:
//   Espace       G: the web space, 0..13                  required
//   _Signature_  holds the three below                    required
//     Utilisateur  N: the user's ident in the space's user table (spaces 1 to 8 and 13: required,
//                  and it must name an article)
//     Membre       G: a resource kind, N: its ident       spaces 2, 4, 5, 7, unless the kind may
//                                                         run without a member
//     Onglet       G: the tab, 0..75                      optional (0)
//
// The member must be the user's own: in the parents' spaces (2, 7) a pupil linked to the
// guardian; in the companies' space (4) a pupil of an internship the supervisor follows; in the
// inspectors' space (5) a teacher of one of the inspector's disciplines. A member of 0 (N
// missing or 0) is no member and passes. The checks run in the order space, signature, user,
// member, tab; each refusal is a critical result raised (TResultat::Lever).
//
// What a handler reads of a request is hostile until checked: the protected checks below refuse
// an element count beyond the options' cap, a number that is not one (or is negative), a value
// above its bound and an N naming no article of the expected table with the critical "Erreur
// xml"; a teacher writing for a service he does not teach, or on a course that is not his, is
// refused with the error "Droits insuffisants". Either way the service cancels the request's transaction: nothing is stored.
#pragma once

#include <vector>

#include "core/serial/Resultat.h"
#include "school/tables/parameters/Type_AutorisationProfesseur.h"
#include "school/tables/parameters/TypesGenresVlt.h"
#include "webentry/TypesSaisieHttp.h"
#include "webentry/XmlUtilitaire.h"

namespace qv {

class TBaseXiVlt;
class TDictionnaireFlux;
class TXiService;
class TXmlDonnee;
class TXmlUtilitaireXi;

// The error of a request its user has no right to make.
inline constexpr char16_t CMessageDroitsInsuffisants[] = u"Droits insuffisants";

struct TypeParametresHttpSaisie {
  // The root element of the request; the handler reads its own elements under it.
  TNoeudXml NoeudParametres;
  TypeGenreEspace GenreEspace = Espace_Commun;
  TypeGenreOngletInternet Onglet = Onglet_General_Racine;
  // The user's article in the space's user table (0 in the spaces without users) and its kind.
  Cardinal NumeroUtilisateur = 0;
  TypeHttpRessource GenreUtilisateur = HttpRessource_Aucune;
  // The member's article (0 when none) and its kind; the user in the spaces without member.
  Cardinal NumeroMembre = 0;
  TypeHttpRessource GenreMembre = HttpRessource_Aucune;
  // Not owned; may be null.
  TDictionnaireFlux* DictionnaireFlux = nullptr;
};

class TSaisieHttp {
 public:
  // Neither is owned; both outlive the handler.
  TSaisieHttp(TBaseXiVlt* ABaseXi, TXmlDonnee* AXmlDonnee) : FBaseXi(ABaseXi), FXmlDonnee(AXmlDonnee) {}
  TSaisieHttp(const TSaisieHttp&) = delete;
  TSaisieHttp& operator=(const TSaisieHttp&) = delete;
  virtual ~TSaisieHttp() = default;

  // The checks above, then TraiterSaisie with the place of the call's result.
  void LancerSaisie(const TNoeudXml& ANoeudParametres, TDictionnaireFlux* ADictionnaireFlux,
                    Boolean ASaisieSansMembre, TRef<IResultat>& AResultat);
  // Raises TErreurCritiqueXmlSaisieHttp with the message ("Erreur xml" when empty) unless
  // the condition holds.
  static void VerifierXml(Boolean ACondition, StringView AMessage = {});
  // Raises the error "Droits insuffisants" (TErreurSaisieHttp): the request is cancelled whole.
  [[noreturn]] static void LeverDroitsInsuffisants();

  // Whether the teacher teaches the service: its own teacher or a co-teacher, of the service or
  // of the service without class it stands for (a group's part within a class).
  static bool ProfesseurEnseigneService(const TXiService& AServices, Cardinal AService, Cardinal AProfesseur);
  // Whether the teacher is one of the course's teachers (its links to teachers).
  static bool ProfesseurDuCours(const TBaseXiVlt& ABase, Cardinal ACours, Cardinal AProfesseur);

 protected:
  // The kind's own work: it may set the result, raise a result, or let any exception go.
  virtual void TraiterSaisie(const TypeParametresHttpSaisie& AParametres, TRef<IResultat>& AResultat) = 0;

  // The article that N of the element ANom under ANoeud names in the reader's table: 0 when the
  // element or N is missing or N is 0 (refused when ARequis); "Erreur xml" when N is not a
  // decimal number or names no article. With AVirtuel, a negative N (the provisional number of
  // an article the request creates, left when its creation was refused) reads as 0.
  Cardinal NumeroVerifie(const TXmlUtilitaireXi& ALecteur, const TNoeudXml& ANoeud, StringView ANom,
                         bool ARequis = false, bool AVirtuel = false) const;
  // The same for a reference the kind's own cancellation guards: "Erreur xml" when N is not a
  // decimal number; the cancellation AMessage (TAnnulationSaisieHttp) when the element or N is
  // missing, 0, negative or names no article.
  Cardinal NumeroOuAnnulation(const TXmlUtilitaireXi& ALecteur, const TNoeudXml& ANoeud, StringView ANom,
                              StringView AMessage) const;
  // The children named ANom of ANoeud in document order (none for a null node); "Erreur xml"
  // beyond the options' cap.
  std::vector<TNoeudXml> ElementsVerifies(const TNoeudXml& ANoeud, StringView ANom) const;
  // The cardinal value ANom under ANoeud: false with 0 when missing; "Erreur xml" when its text
  // is not a decimal number from 0 to AMax.
  bool CardinalVerifie(Cardinal& AValeur, const TNoeudXml& ANoeud, StringView ANom, Cardinal AMax) const;
  // The attribute G of the element ANom under ANoeud: 0 when the element or G is missing;
  // "Erreur xml" when G is not a decimal number from 0 to AMax.
  Cardinal GenreVerifie(const TNoeudXml& ANoeud, StringView ANom, Cardinal AMax) const;
  // The mark ANom under ANoeud: false when missing; "Erreur xml" when the element is not of the
  // mark type or its text is no mark (the empty text is "no mark").
  bool NoteVerifiee(Word& AValeur, const TNoeudXml& ANoeud, StringView ANom) const;
  // The element's state (E), none when missing.
  static TypeXmlEtatNoeud EtatDe(const TXmlUtilitaireXi& ALecteur, const TNoeudXml& ANoeud);
  // The rights of a teacher's entry on a service: the user must be a teacher who teaches it
  // (ProfesseurEnseigneService), else the error "Droits insuffisants" is raised.
  void VerifierProfesseurDuService(const TypeParametresHttpSaisie& AParametres, Cardinal AService) const;
  // The same for an entry on a course (the homework book, the progressions placed on it): the
  // user must be one of its teachers (ProfesseurDuCours).
  void VerifierProfesseurDuCours(const TypeParametresHttpSaisie& AParametres, Cardinal ACours) const;
  // The same for an entry in a class (general appraisals, diploma sheets): the user must be a
  // teacher of the class's teaching team over the year (its principal teachers, the teachers of
  // its courses and of its services, its parts' included).
  void VerifierProfesseurDeLaClasse(const TypeParametresHttpSaisie& AParametres, Cardinal AClasse) const;
  // The same for a staff member's entry on a pupil: the user must be a staff member linked to
  // the pupil's class of the year.
  void VerifierPersonnelDeLEleve(const TypeParametresHttpSaisie& AParametres, Cardinal AEleve) const;
  // The error "Droits insuffisants" raised unless the condition holds.
  static void VerifierDroits(bool ACondition);
  // The rights of the request's teacher on the web (his rights profile's AutInternet, not the
  // teacher client's AutModeEnseignant): every right false when the user is not a teacher, or
  // when he or his profile is missing. Each kind reads its rights of teachers here.
  TypeAutorisationModeEnseignant DroitsInternetProfesseur(const TypeParametresHttpSaisie& AParametres) const;
  // The rights of an entry about a pupil (his medical file, his orientation wishes): the pupil
  // must be the request's member pupil, the guardian's child in the parents' spaces (2, 7), the
  // pupil himself in the pupils' space (3); anyone else is refused with "Droits insuffisants".
  void VerifierEleveDuMembre(const TypeParametresHttpSaisie& AParametres, Cardinal AEleve) const;

  TBaseXiVlt* const FBaseXi;
  TXmlDonnee* const FXmlDonnee;

 private:
  // Whether the member is the user's own in the space.
  bool MembreAutorise(const TypeParametresHttpSaisie& AParametres) const;
};

}  // namespace qv
