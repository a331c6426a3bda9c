#include "school/stored/people/NetParametresBaseDor.h"

#include "store/FormatterDastrelAncien.h"

#include <cstring>

#include <type_traits>

#include "core/base/Collation.h"
#include "core/base/RessourcesFlux.h"
#include "core/objets/Version.h"
#include "school/stored/people/NetParametresAnciensDor.h"
#include "school/stored/people/NetParametresBlocsDor.h"
#include "school/stored/people/NetParametresFixesDor.h"
#include "store/ExceptionsNet.h"

namespace qv {

QV_DEFINIR_CLASSE(TNetDonneeParametresBaseDor, TNetDonneeParametresBase)
QV_DEFINIR_CLASSE(TNetFichierParametresDorvan, TNetFichierParametres)
QV_DEFINIR_CLASSE(TNetFichierParametresVLT, TNetFichierParametresDorvan)

// ---------------------------------------------------------------------------------------------
// Wire values

namespace fil {

namespace {
[[noreturn]] void LeverLecture() { throw EReadError(Texte(SErreurLectureFlux)); }
void Verifier(Integer AResultat) {
  if (AResultat < 0) LeverLecture();
}
}  // namespace

template <class T>
bool EssayerLire(IFormatterTypesSimples* AFormatter, T& AValeur) {
  T V{};
  Integer Resultat = -1;
  if constexpr (std::is_same_v<T, Boolean>) Resultat = AFormatter->LireBooleen(V);
  else if constexpr (std::is_same_v<T, Byte>) Resultat = AFormatter->LireByte(V);
  else if constexpr (std::is_same_v<T, ShortInt>) Resultat = AFormatter->LireShortInt(V);
  else if constexpr (std::is_same_v<T, Word>) Resultat = AFormatter->LireWord(V);
  else if constexpr (std::is_same_v<T, Integer>) Resultat = AFormatter->LireInteger(V);
  else if constexpr (std::is_same_v<T, Cardinal>) Resultat = AFormatter->LireCardinal(V);
  else if constexpr (std::is_same_v<T, Int64>) Resultat = AFormatter->LireInt64(V);
  else if constexpr (std::is_same_v<T, Double>) Resultat = AFormatter->LireDouble(V);
  else if constexpr (std::is_same_v<T, String>) Resultat = AFormatter->LireChaine(V);
  else static_assert(sizeof(T) == 0, "wire type");
  if (Resultat < 0) return false;
  AValeur = std::move(V);
  return true;
}

template <class T>
T Lire(IFormatterTypesSimples* AFormatter) {
  T V{};
  if (!EssayerLire(AFormatter, V)) LeverLecture();
  return V;
}
template Boolean Lire<Boolean>(IFormatterTypesSimples*);
template Byte Lire<Byte>(IFormatterTypesSimples*);
template ShortInt Lire<ShortInt>(IFormatterTypesSimples*);
template Word Lire<Word>(IFormatterTypesSimples*);
template Integer Lire<Integer>(IFormatterTypesSimples*);
template Cardinal Lire<Cardinal>(IFormatterTypesSimples*);
template Int64 Lire<Int64>(IFormatterTypesSimples*);
template Double Lire<Double>(IFormatterTypesSimples*);
template String Lire<String>(IFormatterTypesSimples*);
template bool EssayerLire<Boolean>(IFormatterTypesSimples*, Boolean&);
template bool EssayerLire<Byte>(IFormatterTypesSimples*, Byte&);
template bool EssayerLire<Integer>(IFormatterTypesSimples*, Integer&);
template bool EssayerLire<Cardinal>(IFormatterTypesSimples*, Cardinal&);
template bool EssayerLire<Double>(IFormatterTypesSimples*, Double&);
template bool EssayerLire<String>(IFormatterTypesSimples*, String&);

void Ecrire(IFormatterTypesSimples* AFormatter, Boolean AValeur) { AFormatter->EcrireBooleen(AValeur); }
void Ecrire(IFormatterTypesSimples* AFormatter, Byte AValeur) { AFormatter->EcrireByte(AValeur); }
void Ecrire(IFormatterTypesSimples* AFormatter, ShortInt AValeur) { AFormatter->EcrireShortInt(AValeur); }
void Ecrire(IFormatterTypesSimples* AFormatter, Word AValeur) { AFormatter->EcrireWord(AValeur); }
void Ecrire(IFormatterTypesSimples* AFormatter, Integer AValeur) { AFormatter->EcrireInteger(AValeur); }
void Ecrire(IFormatterTypesSimples* AFormatter, Cardinal AValeur) { AFormatter->EcrireCardinal(AValeur); }
void Ecrire(IFormatterTypesSimples* AFormatter, Int64 AValeur) { AFormatter->EcrireInt64(AValeur); }
void Ecrire(IFormatterTypesSimples* AFormatter, Double AValeur) { AFormatter->EcrireDouble(AValeur); }
void Ecrire(IFormatterTypesSimples* AFormatter, const String& AValeur) { AFormatter->EcrireChaine(AValeur); }

TBytes LireOctets(IFormatterTypesSimples* AFormatter, Int64 ANombre) {
  VerifierNombreLisible(AFormatter, ANombre, 1);
  TBytes Octets(static_cast<size_t>(ANombre));
  if (ANombre > 0) Verifier(AFormatter->LireTampon(Octets.data(), static_cast<Integer>(ANombre)));
  return Octets;
}

void EcrireOctets(IFormatterTypesSimples* AFormatter, const TBytes& AOctets) {
  if (!AOctets.empty()) AFormatter->EcrireTampon(AOctets.data(), static_cast<Integer>(AOctets.size()));
}

}  // namespace fil

void LireBlocParametresAncien(IFormatterTypesSimples* AFormatter, TypeBlocParametresAncien& ABloc, Integer& ACompte) {
  ABloc.fill(0);
  const TBytes Octets = fil::LireOctets(AFormatter, cTailleBlocParametresAncien);
  std::memcpy(ABloc.data(), Octets.data(), Octets.size());
  ACompte = Integer(ABloc.size()) - 1;
}

// ---------------------------------------------------------------------------------------------
// TNetParametresBaseDorvan

TNetParametresBaseDorvan::TNetParametresBaseDorvan(TNetBase* ANetBase, TParametresBase* AParametres, const String& ANom)
    : TNetParametresBase(ANetBase, AParametres, ANom),
      FBaseXiDor(ANetBase ? dynamic_cast<TBaseXiDor*>(ANetBase->GetBaseXi()) : nullptr) {}

TNetParametresBase* TNetParametresBaseDorvan::AutreBloc(const String& ANom) const {
  auto* Donnee = FNetBase ? dynamic_cast<TNetDonneeParametresBase*>(FNetBase->TrouverNetDonnee(cNomNetDonneeParametresBase))
                          : nullptr;
  return Donnee ? Donnee->GetDictionnaire().GetParametre(ANom) : nullptr;
}

TypeVersion TNetParametresBaseDorvan::Version() const { return FNetBase ? FNetBase->GetVersion() : TypeVersion{}; }

TypeProduitQuorvale TNetParametresBaseDorvan::Produit() const {
  return FNetBase ? FNetBase->GetProduitOrigine() : PQV_NONASSIGNE;
}

bool TNetParametresBaseDorvan::VersionAvant(std::initializer_list<Byte> ANumeros) const {
  return VersionInferieure(Version(), CreerVersion(ANumeros));
}

void TNetParametresBaseDorvan::Lire(IFormatter* AFormatter) {
  struct TAncienNom {
    const char16_t* Ancien;
    const char16_t* Nouveau;
    Byte Limite;  // the limit's first number, the three others 0
  };
  static constexpr TAncienNom cAnciensNoms[] = {
      {u"TPS", u"ANNEE", 12}, {u"LIBH", u"LIBL", 20}, {u"CFG", u"PCF", 20}, {u"IDN", u"PID", 20}};
  String Nom = fil::Lire<String>(AFormatter);
  if (DeProduit(PQV_VELTRAC))
    for (const TAncienNom& A : cAnciensNoms)
      if (TextesEgaux(Nom, A.Ancien, STX_SansCasse) && VersionAvant({A.Limite, 0, 0, 0})) Nom = A.Nouveau;
  if (!TextesEgaux(Nom, FNom, STX_SansCasse)) throw EExceptionLectureFichier(Texte(SNomParametresBaseIncorrect));
}

// ---------------------------------------------------------------------------------------------
// TNetDonneeParametresBaseDor

TNetDonneeParametresBaseDor::TNetDonneeParametresBaseDor(TNetBase* ANetBase)
    : TNetDonneeParametresBase(static_cast<IInfosNetBase*>(ANetBase)) {
  if (!ANetBase) return;
  if (ANetBase->GetProduitOrigine() == PQV_KRT) SetVersionApparition({16, 0, 0, 0});
  else if (ANetBase->GetProduitOrigine() == PQV_VELTRAC) SetVersionApparition({11, 0, 0, 0});
}

void InitialiserParametresBaseDor() {
  TInstanciateursParametresDor Instanciateurs;
  Instanciateurs.Donnee = [](TNetBaseDor* ANetBase) -> TNetDonneeParametresBase* {
    auto Donnee = std::make_unique<TNetDonneeParametresBaseDor>(ANetBase);
    TNetDonneeParametresBaseDor* Resultat = Donnee.get();
    ANetBase->DeclarerParametres(std::move(Donnee));
    CreerBlocsParametresDor(*Resultat, ANetBase, dynamic_cast<TBaseXiDor*>(ANetBase->GetBaseXi()));
    return Resultat;
  };
  Instanciateurs.Dastrel = [](TNetBaseDor* ANetBase, TNetDonneeParametresBase* ADonnee) {
    auto* Donnee = dynamic_cast<TNetDonneeParametresBaseDor*>(ADonnee);
    return Donnee ? CreerBlocDastrel(*Donnee, ANetBase, dynamic_cast<TBaseXiDor*>(ANetBase->GetBaseXi())) : nullptr;
  };
  RecenserInstanciateursParametres(Instanciateurs);
}

// ---------------------------------------------------------------------------------------------
// TNetFichierParametresDorvan

TNetFichierParametresDorvan::TNetFichierParametresDorvan(TNetBase* ABase, const TClasseFormatterBinaire& AClasseFormatter)
    : TNetFichierParametres(ABase, AClasseFormatter, GetExtensionFichier()) {}

std::unique_ptr<TNetFichierParametres> TNetFichierParametresDorvan::Fabriquer(TNetBase* ABase,
                                                                             const TClasseFormatterBinaire& AClasse) {
  return CreerPossede<TNetFichierParametresDorvan>(ABase, AClasse);
}

std::unique_ptr<TNetFichierParametres> TNetFichierParametresVLT::Fabriquer(TNetBase* ABase,
                                                                          const TClasseFormatterBinaire& AClasse) {
  return CreerPossede<TNetFichierParametresVLT>(ABase, AClasse);
}

TNetDonneeParametresBaseDor* TNetFichierParametresDorvan::Donnee() {
  TNetBase* Base = GetNetBase();
  return Base ? dynamic_cast<TNetDonneeParametresBaseDor*>(Base->TrouverNetDonnee(cNomNetDonneeParametresBase))
              : nullptr;
}

TNetParametresBase* TNetFichierParametresDorvan::BlocDastrel() {
  TNetBase* Base = GetNetBase();
  TRef<INetBaseDastrel> Dastrel = Base ? Supports<INetBaseDastrel>(static_cast<IInfosNetBase*>(Base)) : nullptr;
  return Dastrel ? Dastrel->GetParametresDastrel() : nullptr;
}

namespace {
IFormatter* FormatterDe(IBinaryFormatter* AFormatter) {
  auto* Formatter = dynamic_cast<IFormatter*>(AFormatter);
  if (!Formatter) throw EExceptionLectureFichier(Texte(SErreurLectureParametresBase));
  return Formatter;
}
}  // namespace

void TNetFichierParametresDorvan::EcrireParametres(IBinaryFormatter* AFormatter) {
  TNetDonneeParametresBaseDor* Parametres = Donnee();
  if (!Parametres) return;
  IFormatter* Formatter = FormatterDe(AFormatter);
  for (const char16_t* Nom : cBlocsFichierParametres)
    if (TNetParametresBase* Bloc = Parametres->Bloc(Nom)) Bloc->Ecrire(Formatter);
  if (TNetParametresBase* Dastrel = BlocDastrel()) Dastrel->Ecrire(Formatter);
}

void TNetFichierParametresDorvan::LireBlocsDansLOrdre(IFormatter* AFormatter,
                                                      std::initializer_list<const char16_t*> ANoms) {
  TNetDonneeParametresBaseDor* Parametres = Donnee();
  if (!Parametres) return;
  for (const char16_t* Nom : ANoms) {
    // The blocks of older orders that no parameter object stores are made for their reading.
    if (auto Ancien = CreerBlocAncienDor(GetNetBase(), Nom)) Ancien->Lire(AFormatter);
    else if (TNetParametresBase* Bloc = Parametres->Bloc(Nom)) Bloc->Lire(AFormatter);
  }
  if (TNetParametresBase* Dastrel = BlocDastrel()) Dastrel->Lire(AFormatter);
}

void TNetFichierParametresDorvan::LireBlocs(IFormatter* AFormatter) {
  LireBlocsDansLOrdre(AFormatter, {u"PROP", u"GRL",  u"ANNEE", u"LIBL", u"PCF",  u"MON", u"PTA",
                                   u"PID",  u"CTCT", u"IMP",   u"SIT",  u"CALC", u"PGEP", u"PRV",
                                   u"RESS", u"STAT", u"ABS",   u"NOT",  u"BRE",  u"EXP"});
}

void TNetFichierParametresDorvan::LireParametres(IBinaryFormatter* AFormatter) {
  TNetBase* Base = GetNetBase();
  if (!Base) return;
  try {
    // A base written by a later version of the program: versions compared on their first three
    // numbers, two for a teacher edition.
    const TypeVersion VersionProgramme = Base->GetVersionProgramme();
    if (!VersionProgramme.Numeros.empty()) {
      const Integer Nombre = Supports<INetBaseDastrel>(static_cast<IInfosNetBase*>(Base)) ? 2 : 3;
      if (VersionSuperieure(TronquerVersion(Base->GetVersion(), Nombre), TronquerVersion(VersionProgramme, Nombre)))
        throw EExceptionAbandonLecture(VersionUlterieure,
                                       NouvelleErreur(TNetBase::TexteCauseAbandon(VersionUlterieure)));
    }
    // An older teacher-edition file: its formatter reads the parameters, which end with the data's
    // quantities.
    if (const TRef<IFormatterDastrelAncien> Dastrel = Supports<IFormatterDastrelAncien>(AFormatter)) {
      TypeEnteteParametresAncien Entete{};
      Dastrel->LireEnteteParametresAnciens(Base, Entete);
      if (TBaseXiDor* BaseXi = dynamic_cast<TBaseXiDor*>(Base->GetBaseXi())) DonnerVersionBase(*BaseXi, Base->GetVersion());
      TypeQuantitesDonneesDastrel Quantites{};
      CreerPossede<TNetParametresFixesVLTAvant11>(Base)->LireDastrelAncien(FormatterDe(AFormatter), Entete, BlocDastrel(),
                                                                           Quantites);
      Dastrel->SetQuantitesDonnees(Quantites);
    } else {
      if (TBaseXiDor* BaseXi = dynamic_cast<TBaseXiDor*>(Base->GetBaseXi())) DonnerVersionBase(*BaseXi, Base->GetVersion());
      LireBlocs(FormatterDe(AFormatter));
    }
    auto* BaseXi = dynamic_cast<TBaseXiDor*>(Base->GetBaseXi());
    if (TMulticastEventsManager* Evenements = GetGestionnaireEvenements())
      Evenements->Event<TNotifFinLireParametres>().Declencher(BaseXi);
    if (auto* BaseDor = dynamic_cast<TNetBaseDor*>(Base)) BaseDor->ApresLectureParametres();
  } catch (const EExceptionNet&) {
    throw;
  } catch (const Exception& E) {
    throw EExceptionLectureFichier(Texte(SErreurLectureParametresBase) + u": " + E.Message());
  } catch (const std::exception& E) {
    throw EExceptionLectureFichier(Texte(SErreurLectureParametresBase) + u": " + Utf8VersString(E.what()));
  }
}

// ---------------------------------------------------------------------------------------------
// TNetFichierParametresVLT

void TNetFichierParametresVLT::LireBlocs(IFormatter* AFormatter) {
  TNetBase* Base = GetNetBase();
  const bool DejaEnLecture = Base->AEtat(0);
  Base->AjouterEtat(0);
  try {
    const TypeVersion Version = Base->GetVersion();
    auto Avant = [&](Byte ANumero) { return VersionInferieure(Version, CreerVersion({ANumero})); };
    // The older orders are this product's: a base another product wrote (the timetabling
    // product's) lists its blocks in the current order, each block reading its own older form.
    if (!Avant(20) || Base->GetProduitOrigine() != PQV_VELTRAC) TNetFichierParametresDorvan::LireBlocs(AFormatter);
    else if (Avant(11)) CreerPossede<TNetParametresFixesVLTAvant11>(Base)->Lire(AFormatter);
    else if (Avant(12))
      LireBlocsDansLOrdre(AFormatter, {u"PCF", u"KRT", u"ANNEE", u"LIBL", u"ABS", u"BRE", u"EXP", u"NOT", u"IMP",
                                       u"PROP", u"PID", u"IET", u"MON"});
    else
      LireBlocsDansLOrdre(AFormatter, {u"GRL", u"PCF", u"CTCT", u"KRT", u"ANNEE", u"LIBL", u"ABS", u"BRE", u"EXP",
                                       u"NOT", u"IMP", u"PROP", u"PID", u"MON"});
  } catch (...) {
    if (!DejaEnLecture) Base->RetirerEtat(0);
    throw;
  }
  if (!DejaEnLecture) Base->RetirerEtat(0);
}

}  // namespace qv
