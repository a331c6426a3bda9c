// The wrappers over the students' service, each on a recording service: the operation and the
// arguments it receives, and the answer when it returns, when it raises after a first write (that
// write undone) and when it answers an error result; then the creation in a class on the real
// service.
#include "tests/support/school/services/core/AideBaseCourante.h"
#include "tests/support/school/tables/core/AideTableEleves.h"

#include <cmath>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/base/Chaines.h"
#include "core/serial/Erreur.h"
#include "core/systeme/Type_LoginCrypte.h"
#include "core/systeme/Type_MotDePasseCrypte.h"
#include "school/services/people/VltEleve.h"
#include "school/services/core/ServiceEleve.interface.h"

namespace qv {
namespace test {
namespace {

// A wrapper calls the students' service of the current base, where the tests install a recorder
// whose operations are generated by macros. Each one writes its call as text in FAppels, then
// raises, answers an error or returns normally according to FMode. The main test runs each wrapper
// in the three modes and compares its answer, the recorded call and a witness student's name. The
// last test installs no recorder.
enum class TModeEssai { Normal, Leve, Erreur };

// A number, a text, a flag or an array as the record shows it; other values as "·".
template <class T>
std::string TexteArgument(const T& AValeur) {
  using U = std::decay_t<T>;
  if constexpr (std::is_same_v<U, String>) {
    return StringVersUtf8(AValeur);
  } else if constexpr (std::is_same_v<U, TCardinalDynArray>) {
    std::string R = "[";
    // A size above 1 means that a number already follows the bracket, so 3 and 5 give "[3,5]" and
    // an empty array gives "[]".
    for (Cardinal N : AValeur) R += (R.size() > 1 ? "," : "") + std::to_string(N);
    return R + "]";
  } else if constexpr (std::is_floating_point_v<U>) {
    // This branch must come before the arithmetic one, which would also accept a floating value
    // and cut it instead of rounding it.
    return std::to_string(std::llround(AValeur));
  } else if constexpr (std::is_arithmetic_v<U> || std::is_enum_v<U>) {
    // A flag is shown as 0 or 1 and an enumerated value as its number, hence the bare 1 at the end
    // of many expected calls.
    return std::to_string(static_cast<long long>(AValeur));
  } else {
    return "·";
  }
}

#define QV_PARAMETRE_ESSAI_ELEVE_(Mode, Type, Nom) ::qv::TParametreService<::qv::TModeDeclare::Mode, Type> Nom
// The comma after each text may stay after the last one, since a braced list allows it.
#define QV_TEXTE_ESSAI_ELEVE_(Mode, Type, Nom) TexteArgument(Nom),
// Builds one override from an operation's declaration. ModifierNom, for instance, passes its own
// name and the text of its two arguments to Appel, then answers through Reponse. Appel comes
// first, so when it raises no answer is made.
#define QV_OPERATION_ESSAI_ELEVE_(TypeResultat, Nom, ...)                                         \
  TypeResultat Nom(QV_POUR_CHAQUE_VIRGULE_(QV_PARAMETRE_ESSAI_ELEVE_, __VA_ARGS__)) override {   \
    Appel(#Nom, {QV_POUR_CHAQUE_(QV_TEXTE_ESSAI_ELEVE_, __VA_ARGS__)});                          \
    return Reponse<TypeResultat>();                                                               \
  }

// Records "Operation(arguments)"; under Leve it renames the witness student first and raises,
// under Erreur an array operation answers an error result.
class TServiceEleveEnregistreur : public TServicesBaseTransactionnel, public virtual IServiceEleve {
  QV_INTERFACES(TServicesBaseTransactionnel, IServiceEleve)
 public:
  TServiceEleveEnregistreur(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase)
      : TServicesBaseTransactionnel(AListe, ABase) {
    Recenser<IServiceEleve>(cMasqueServiceServeurSeul);
  }
  // Every operation listed for the interface gets its recording override here, so none has to be
  // written by hand.
  QV_METHODES_IServiceEleve(QV_OPERATION_ESSAI_ELEVE_)

  std::vector<std::string> FAppels;
  TModeEssai FMode = TModeEssai::Normal;
  // Must hold an existing student before the mode Leve is used, because Appel reads and rewrites
  // that student.
  Cardinal FTemoin = 0;

 private:
  void Appel(const char* ANom, const std::vector<std::string>& AArguments) {
    std::string T = std::string(ANom) + "(";
    for (size_t I = 0; I < AArguments.size(); ++I) T += (I ? "," : "") + AArguments[I];
    // Recorded before any exception, so the call can be checked in the three modes alike.
    FAppels.push_back(T + ")");
    if (FMode != TModeEssai::Leve) return;
    TXiEleve_Base* Eleves = test::TableEleves(*BaseXi());
    TypeEleve E = Eleves->Lire(FTemoin);
    E.Nom = u"Écrit";
    // The write comes before the exception on purpose: the witness bears his old name again only
    // if the wrapper undoes what was written before the failure.
    Eleves->Modifier(FTemoin, E);
    throw Exception(u"Refus après écriture");
  }
  template <class R>
  R Reponse() {
    // Chosen at compile time by the return type. Only operations answering an IResultat can report
    // an error this way; the others return a default value, or nothing at all for void, even under
    // Erreur.
    if constexpr (std::is_same_v<R, TRef<IResultat>>) {
      if (FMode == TModeEssai::Erreur) return TRef<IResultat>(::qv::Creer<TErreur>(true, u"Erreur d'un élève").get());
      return TRef<IResultat>();
    } else {
      return R();
    }
  }
};

// The recording service, creating a student for the creations.
class TServiceEleveEssai : public TServiceEleveEnregistreur {
 public:
  using TServiceEleveEnregistreur::TServiceEleveEnregistreur;
  void CreerDansClasse(const String& ANom, const String& APrenom, TDateTime ADateNaissance, Cardinal ANumeroClasse,
                       Cardinal& ANumeroCree) override {
    // The recording comes first: it notes the number as the wrapper passed it, and under Leve it
    // raises before any student is created.
    TServiceEleveEnregistreur::CreerDansClasse(ANom, APrenom, ADateNaissance, ANumeroClasse, ANumeroCree);
    ANumeroCree = FCreer();
  }
  // Has to be set before a creation is recorded, as calling an empty std::function raises.
  std::function<Cardinal()> FCreer;
};

class VltEleveAppels : public BaseCourante {
 protected:
  TXiEleve_Base& Eleves() { return *test::TableEleves(*FBase); }
  String NomDe(Cardinal N) { return Eleves().Lire(N).Nom; }
  TServiceEleveEssai& Enregistreur() {
    // The recorder replaces the real service at the first call only, and later calls answer the
    // same one. The old proxy is cleared before the new service is created, since the recorder
    // registers itself in its constructor.
    if (!FEnregistreur) {
      Liste()->DefinirProxy(IServiceEleve::IID, nullptr);
      FEnregistreur = Creer<TServiceEleveEssai>(Liste(), FBase);
    }
    return *FEnregistreur;
  }
  TRef<TServiceEleveEssai> FEnregistreur;
};

std::string N(Cardinal A) { return std::to_string(A); }

TEST_F(VltEleveAppels, ChaqueAppelSonOperationSesArgumentsEtSaReponse) {
  // A is the student named by number, B the current one and Temoin the witness. As A and B differ,
  // a wrapper on the current student that took the wrong one would show in the recorded call.
  const Cardinal A = Eleve(u"Alpha"), B = Eleve(u"Bravo"), Temoin = Eleve(u"Temoin");
  TServiceEleveEssai& S = Enregistreur();
  S.FTemoin = Temoin;
  Integer Nouveaux = 0;
  // The counter gives each created student a different name, Nouveau1 then Nouveau2.
  S.FCreer = [&] { return Eleve(u"Nouveau" + IntToStr(++Nouveaux)); };
  Eleves().Courant().Acceder(B);
  TypeLoginCrypte Login;
  Login.SetValeur(u"alpha.a");
  // Passwords of 1 and 12 characters, to show that both reach the service as a text of the same
  // length, 56.
  TypeMotDePasseCrypte Mot1, Mot12;
  Mot1.SetValeur(u"x");
  Mot12.SetValeur(u"abcdefghijkl");
  const std::string HexaLogin = StringVersUtf8(Login.EnHexa()), Hexa1 = StringVersUtf8(Mot1.EnHexa()),
                    Hexa12 = StringVersUtf8(Mot12.EnHexa());
  EXPECT_EQ(HexaLogin.size(), 136u);
  EXPECT_EQ(Hexa1.size(), 56u);
  EXPECT_EQ(Hexa12.size(), 56u);
  TypeEleve Modele = Eleves().Lire(A);
  // Shared by the three modes and not reset between them. The call recorded under Leve must still
  // end in 0 although Normal left a number here, so the wrapper has to clear it before calling.
  Cardinal Cree = 0;
  struct TCas {
    const char* Nom;
    std::function<bool()> Appel;
    std::string Attendu;  // the call received; empty for none
    bool Tableau;         // an error result answers false
  };
  // The expected texts also show what a wrapper adds by itself: ModifierDateSortieEleve receives A
  // and 45100, and the service receives a further 1. The last two cases give an empty array, for
  // which the wrapper must answer true without calling the service.
  const std::vector<TCas> Cas = {
      {"CreerEleveDansClasse", [&] { return CreerEleveDansClasse(u"Neuf", u"Nina", 40000, 7, Cree); },
       "CreerDansClasse(Neuf,Nina,40000,7,0)", false},
      {"ModifierEleveSurModele", [&] { return ModifierEleveSurModele(A, Modele, true, false); },
       "ModifierSurModele(" + N(A) + ",·,1,0)", false},
      {"ModifierEleveCourantSurModele", [&] { return ModifierEleveCourantSurModele(Modele, false, true); },
       "ModifierSurModele(" + N(B) + ",·,0,1)", false},
      {"ModifierNomEleve", [&] { return ModifierNomEleve(A, u"Zed"); }, "ModifierNom(" + N(A) + ",Zed)", false},
      {"ModifierPrenomEleve", [&] { return ModifierPrenomEleve(A, u"Zoé"); }, "ModifierPrenom(" + N(A) + ",Zoé)",
       false},
      {"ModifierDateNaissanceEleve", [&] { return ModifierDateNaissanceEleve(A, 39000); },
       "ModifierDateNaissance(" + N(A) + ",39000)", false},
      {"ModifierDateEntreeEtablissementEleve", [&] { return ModifierDateEntreeEtablissementEleve(A, 45000); },
       "ModifierDateEntreeEtablissement(" + N(A) + ",45000)", false},
      {"ModifierDateSortieEleve", [&] { return ModifierDateSortieEleve(A, 45100); },
       "ModifierDateSortieEtablissement(" + N(A) + ",45100,1)", false},
      {"ModifierDateSortieEleveCourant", [&] { return ModifierDateSortieEleveCourant(45200); },
       "ModifierDateSortieEtablissement(" + N(B) + ",45200,1)", false},
      {"ModifierDossierMedicalEleve", [&] { return ModifierDossierMedicalEleve(A, 5); },
       "ModifierDossierMedical(" + N(A) + ",5)", false},
      {"ModifierIdPrvEleve", [&] { return ModifierIdPrvEleve(A, 77); }, "ModifierIdPrv(" + N(A) + ",77)", false},
      {"ModifierEmailAutoriseEleve", [&] { return ModifierEmailAutoriseEleve(A, true); },
       "ModifierEmailAutorise(" + N(A) + ",1)", false},
      {"ModifierLoginEleve", [&] { return ModifierLoginEleve(A, Login); },
       "ModifierLogin(" + N(A) + "," + HexaLogin + ")", false},
      {"ModifierLoginCASEleve", [&] { return ModifierLoginCASEleve(A, Login); },
       "ModifierLoginCAS(" + N(A) + "," + HexaLogin + ")", false},
      {"ModifierLoginENTEleve", [&] { return ModifierLoginENTEleve(A, Login); },
       "ModifierLoginENT(" + N(A) + "," + HexaLogin + ")", false},
      {"ModifierMotDePasseEleve 1", [&] { return ModifierMotDePasseEleve(A, Mot1, true); },
       "ModifierMotDePasse(" + N(A) + "," + Hexa1 + ",1)", false},
      {"ModifierMotDePasseEleve 12", [&] { return ModifierMotDePasseEleve(A, Mot12, false); },
       "ModifierMotDePasse(" + N(A) + "," + Hexa12 + ",0)", false},
      {"ModifierDernierEtablissementEleves", [&] { return ModifierDernierEtablissementEleves({A, B}, 3); },
       "ModifierDernierEtablissementTableau([" + N(A) + "," + N(B) + "],3,1)", true},
      {"ModifierExamenScolaireEleves", [&] { return ModifierExamenScolaireEleves({B}, 4); },
       "ModifierExamenScolaireTableau([" + N(B) + "],4,1)", true},
      {"SupprimerEleves", [&] { return SupprimerEleves({A}); }, "SupprimerTableau([" + N(A) + "],1,0,1)", true},
      {"SupprimerEleves empty", [&] { return SupprimerEleves({}); }, "", true},
      {"ModifierDernierEtablissementEleves empty", [&] { return ModifierDernierEtablissementEleves({}, 3); }, "",
       true},
  };
  // The expected texts hold this mode as a plain 1, so a change of its value is reported here
  // first.
  ASSERT_EQ(Integer(OOT_ContinuerSiErreur), 1);
  for (const TCas& C : Cas) {
    for (const TModeEssai Mode : {TModeEssai::Normal, TModeEssai::Leve, TModeEssai::Erreur}) {
      SCOPED_TRACE(std::string(C.Nom) + " mode " + std::to_string(int(Mode)));
      S.FAppels.clear();
      S.FMode = Mode;
      // Set again at each pass, because a successful creation makes the new student current.
      Eleves().Courant().Acceder(B);
      // An empty array answers true in every mode. Otherwise Normal gives true and Leve false,
      // while Erreur gives false only for array operations, the others having no result to carry
      // the error.
      const bool Attendu = C.Attendu.empty() || Mode == TModeEssai::Normal || (Mode == TModeEssai::Erreur && !C.Tableau);
      EXPECT_EQ(C.Appel(), Attendu);
      EXPECT_EQ(S.FAppels, C.Attendu.empty() ? std::vector<std::string>{} : std::vector<std::string>{C.Attendu});
      EXPECT_EQ(NomDe(Temoin), u"Temoin");
      if (std::string(C.Nom) == "CreerEleveDansClasse") {
        const bool Cree_ = Mode != TModeEssai::Leve;
        EXPECT_EQ(Cree != 0, Cree_);
        // After a refusal the wrapper must bring back B as the current student; otherwise the new
        // one is current, under Erreur too, as this operation reports no error result.
        EXPECT_EQ(Eleves().Courant().NumeroArticleCourant(), Cree_ ? Cree : B);
      }
    }
  }
}

TEST_F(VltEleveAppels, LaCreationDansUneClasseRefuseeLaisseLEleveCourant) {
  const Cardinal A = Eleve(u"Alpha");
  Eleves().Courant().Acceder(A);
  const Integer Avant = Eleves().NombreArticles();
  // Starts at 5 so that the 0 expected after the refusal can only come from the wrapper.
  Cardinal Cree = 5;
  // Class 9999 does not exist here, so the creation is refused, with the count and the current
  // student unchanged. The same call with class 0 succeeds.
  EXPECT_FALSE(CreerEleveDansClasse(u"Neuf", u"Nina", 40000, 9999, Cree));
  EXPECT_EQ(Cree, 0u);
  EXPECT_EQ(Eleves().Courant().NumeroArticleCourant(), A);
  EXPECT_EQ(Eleves().NombreArticles(), Avant);
  EXPECT_TRUE(CreerEleveDansClasse(u"Neuf", u"Nina", 40000, 0, Cree));
  EXPECT_NE(Cree, 0u);
  EXPECT_EQ(Eleves().Courant().NumeroArticleCourant(), Cree);
  EXPECT_EQ(NomDe(Cree), u"Neuf");
}

}  // namespace
}  // namespace test
}  // namespace qv
