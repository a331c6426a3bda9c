// The stored layouts' written part (--net): each layout's stored record and class with its
// conversions, the copies, the choice of layout by product, version and edition, the
// instantiator.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Generation.h"
#include "Ecriture.h"

namespace qv_schemas {

using namespace qv_generation;

namespace {

std::string TypeNet(const TLayout& Y) { return "Type" + Y.Classe.substr(1); }

// A copy's or conversion's definition: its head without the names of the table and the error
// when its body ACorps does not use them.
std::string DefinitionCopie(const std::string& AEntete, const std::string& ACorps) {
  return "\n" + SansParametresInutilises(AEntete, ACorps, {"ATable", "AErreur"}) + " {\n" + ACorps + "}\n";
}

// The name of the constant that a layout choice compares the base's version with: "cVersion12_0".
std::string NomConstanteVersion(const TVersion& V) {
  std::string R = "cVersion";
  for (size_t I = 0; I < V.size(); ++I) R += (I ? "_" : "") + std::to_string(V[I]);
  return R;
}

// Its definition, made once in the program's life: a choice is asked at each opening.
std::string DefinitionConstanteVersion(const TVersion& V) {
  std::string R = "  static const TypeVersion " + NomConstanteVersion(V) + " = CreerVersion({";
  for (size_t I = 0; I < V.size(); ++I) R += (I ? ", " : "") + std::to_string(V[I]);
  return R + "});\n";
}

std::string ConditionVersion(const TLayout& Y) {
  std::vector<std::string> Parties;
  auto Creer = [](const TVersion& V) { return NomConstanteVersion(V); };
  if (!Y.Produit.empty()) Parties.push_back("AProduit == " + Y.Produit);
  if (Y.Dastrel >= 0) Parties.push_back(Y.Dastrel ? "ADastrel" : "!ADastrel");
  if (Y.Depuis) Parties.push_back("!VersionInferieure(AVersion, " + Creer(*Y.Depuis) + ")");
  if (Y.Avant) Parties.push_back("VersionInferieure(AVersion, " + Creer(*Y.Avant) + ")");
  std::string R;
  for (const std::string& P : Parties) R += (R.empty() ? "" : " && ") + P;
  return R;
}

std::string TexteCondition(const TLayout& Y) {
  if (Y.Courant()) return "otherwise";
  if (Y.Ancien) return "as the stored unit picks";
  std::string R;
  if (!Y.Produit.empty()) R += Y.Produit + " ";
  if (Y.Dastrel >= 0) R += Y.Dastrel ? "teacher edition " : "not teacher edition ";
  if (Y.Depuis) R += ">= " + TexteVersion(*Y.Depuis) + " ";
  if (Y.Avant) R += "< " + TexteVersion(*Y.Avant) + " ";
  R.pop_back();
  if (Y.Sinon) R += ", other bases";
  return R;
}

// A packed or aligned stored record: its field list and, packed, its stored size and offsets
// checked at compile time; its fields' offsets in a comment.
std::string EnregistrementNet(const std::string& ATN, const std::vector<TChampStocke>& AChamps, bool AAligne, int ATaille) {
  int Taille = 0;
  const std::vector<int> Places = Decalages(AChamps, AAligne, Taille);
  std::string H = "\n// " + ATN + " (" + std::to_string(ATaille) + " bytes, " + (AAligne ? "aligned" : "packed; a string counts 4 bytes") + "):\n//";
  std::string Ligne;
  for (size_t I = 0; I < AChamps.size(); ++I) {
    const std::string Mot = " " + std::to_string(Places[I]) + " " + AChamps[I].Nom;
    if (Ligne.size() + Mot.size() > 96) H += Ligne + "\n//", Ligne.clear();
    Ligne += Mot;
  }
  H += Ligne + "\n";
  std::vector<std::string> Lignes;
  std::string Tailles;
  for (const TChampStocke& F : AChamps) {
    Lignes.push_back("C(" + F.Type + ", " + F.Nom + ")");
    Tailles += ", " + std::to_string(F.Taille);
  }
  H += Macro("#define QV_CHAMPS_" + ATN + "(C)", Lignes) + (AAligne ? "QV_ENREGISTREMENT(" : "QV_ENREGISTREMENT_COMPACT(") + ATN + ")\n";
  if (AAligne) return H;
  // Its stored size and the one check of the stored sizes (store/SchemaNet.h).
  return H + "QV_TAILLES_NET(" + ATN + ", " + std::to_string(ATaille) + Tailles + ")\n";
}

// The stored fields of a record the table holds, whose references are stored as idents.
std::vector<TChampStocke> ChampsImbriques(const TSchema& S, const TChampStocke& F) {
  std::vector<TChampStocke> R;
  for (const TChamp& D : F.Imbrique->Champs) R.push_back(ChampStockeDe(S, D, F.Source + "." + D.Nom));
  return R;
}

// The referenced tables whose written header the stored unit includes instead of the table's own
// (EnteteTableReferencee): their conversions name them by TXi<Name>_Reference.
std::set<std::string> GTablesParReference;

// A reference's conversion, to the table ACible.
std::string TableConvertie(const std::string& AConversion, const std::string& ACible) {
  return AConversion + "<" + ACible + (GTablesParReference.count(ACible) ? "_Reference" : "") + ">(";
}

// Fields copied alike, one after the other: one call for a single one, else the named copies of
// store/SchemaNet.h, at most 16 names a call, wrapped at about 110 columns.
std::string CopiesParNom(const std::vector<std::string>& ANoms, bool ALire, const std::string& ANet,
                         const std::string& AXi) {
  if (ANoms.size() == 1)
    return ALire ? "  ChampNetEnXi(" + ANet + "." + ANoms[0] + ", " + AXi + "." + ANoms[0] + ", AErreur);\n"
                 : "  ChampXiEnNet(" + AXi + "." + ANoms[0] + ", " + ANet + "." + ANoms[0] + ");\n";
  std::string C;
  for (size_t Debut = 0; Debut < ANoms.size(); Debut += 16) {
    const size_t Fin = std::min(ANoms.size(), Debut + 16);
    std::string Ligne = ALire ? "  QV_CHAMPS_NET_EN_XI(" + ANet + ", " + AXi + ", AErreur,"
                              : "  QV_CHAMPS_XI_EN_NET(" + AXi + ", " + ANet + ",";
    for (size_t I = Debut; I < Fin; ++I) {
      const std::string Mot = " " + ANoms[I] + (I + 1 < Fin ? "," : ");");
      if (Ligne.size() + Mot.size() > 110) C += Ligne + "\n", Ligne = "   ";
      Ligne += Mot;
    }
    C += Ligne + "\n";
  }
  return C;
}

// One direction of a layout's conversion, by field name, in stored order; ANet and AXi are the
// paths reached, ATable the stored table whose conversions of references are called ("" inside
// its member).
std::string Conversion(const TSchema& S, const std::vector<TChampStocke>& AChamps, bool ALire, const std::string& ANet,
                       const std::string& AXi, const std::string& ATable = "") {
  std::string C;
  std::vector<std::string> Pareils;  // the run of fields copied alike
  for (const TChampStocke& F : AChamps) {
    if (!F.Imbrique && !F.Reference && F.Source == F.Nom) {
      Pareils.push_back(F.Nom);
      continue;
    }
    if (!Pareils.empty()) C += CopiesParNom(Pareils, ALire, ANet, AXi), Pareils.clear();
    const std::string N = ANet + "." + F.Nom, X = AXi + "." + F.Source;
    const std::string Obligatoire = F.Reference && F.Reference->Obligatoire ? "true" : "false";
    if (F.Imbrique) C += Conversion(S, ChampsImbriques(S, F), ALire, N, X, ATable);
    else if (F.Reference && ALire)
      C += "  " + X + " = " + ATable + TableConvertie("IdentVersNumero", F.Reference->Cible) + N + ", " + Obligatoire +
           ", AErreur, u\"" + F.Nom + "\", ANet.Ident);\n";
    else if (F.Reference)
      C += "  " + N + " = " + ATable + TableConvertie("NumeroVersIdent", F.Reference->Cible) + X + ", " + Obligatoire +
           ", AErreur);\n";
    else if (ALire)
      C += "  ChampNetEnXi(" + N + ", " + X + ", AErreur);\n";
    else
      C += "  ChampXiEnNet(" + X + ", " + N + ");\n";
  }
  if (!Pareils.empty()) C += CopiesParNom(Pareils, ALire, ANet, AXi);
  return C;
}

// A layout's written field copies ('copies'): declared in AH, defined in AC.
void CopiesLayout(const TSchema& S, const TLayout& Y, const std::string& ATN, std::string& AH, std::string& AC) {
  const std::vector<TChampStocke> Champs = ChampsCopies(S, Y);
  const std::string Type = TypeEnregistrement(S);
  std::string Calcules;
  for (const TChampLayout& K : Y.Calcules) Calcules += (Calcules.empty() ? "" : ", ") + K.Nom;
  AH += "\n// The fields of " + ATN + " that the record holds alike, copied by name" +
        (Calcules.empty() ? "" : " (not " + Calcules + ")") + ";\n// the unit's conversion calls them and converts the others.\n";
  // An older layout the unit converts without its table copies without it too.
  const std::string Table = Y.Ancien ? "" : "const " + S.BaseStockee + "& ATable, ";
  const std::string Lire = "void CopierChampsNetEnXi(" + Table + "const " + ATN + "& ANet, " + Type +
                           "& AXi, TRef<IErreur>& AErreur)";
  const std::string Ecrire = "void CopierChampsXiEnNet(const " + S.BaseStockee + "& ATable, const " + Type + "& AXi, " + ATN +
                             "& ANet, TRef<IErreur>& AErreur)";
  AH += Lire + ";\n";
  std::string BlocsLus, BlocsEcrits;  // after the other fields, in stored order
  for (const TChampStocke& F : ChampsStockes(S, Y))
    if (std::any_of(Y.Blocs.begin(), Y.Blocs.end(), [&](const TChampLayout& B) { return B.Nom == F.Nom; })) {
      BlocsLus += CopieBloc(S, F.Type, "ANet." + F.Nom, "AXi." + F.Nom, true, 0, "  ");
      BlocsEcrits += CopieBloc(S, F.Type, "ANet." + F.Nom, "AXi." + F.Nom, false, 0, "  ");
    }
  AC += DefinitionCopie(Lire, Conversion(S, Champs, true, "ANet", "AXi", "ATable.") + BlocsLus);
  for (const TLayout::TCopieVers& V : Y.CopiesVers) {
    const std::string Vers = "void CopierChampsNetEnXi(const " + S.BaseStockee + "& ATable, const " + ATN + "& ANet, " + V.Type +
                             "& AXi, TRef<IErreur>& AErreur)";
    AH += "// The fields of " + ATN + " that " + V.Type + " holds alike (not its Ident), copied by name.\n" + Vers + ";\n";
    AC += DefinitionCopie(Vers, Conversion(S, ChampsCopiesVers(S, Y, V), true, "ANet", "AXi", "ATable."));
  }
  if (!Y.Courant()) return;
  AH += Ecrire + ";\n";
  AC += DefinitionCopie(Ecrire, Conversion(S, Champs, false, "ANet", "AXi", "ATable.") + BlocsEcrits);
}

// A stored record's written copy into the record of the table's field AChamp ('copies'): declared
// in AH, defined in AC.
void CopiesBloc(const TSchema& S, const TEnregistrementStocke& E, const std::string& AChamp, std::string& AH, std::string& AC) {
  const std::string Type = ChampDe(S, AChamp)->Type;
  std::string Calcules;
  for (const TChampLayout& K : E.Calcules) Calcules += ", " + K.Nom;
  const std::string Lire = "void CopierChampsNetEnXi(const " + S.BaseStockee + "& ATable, const " + E.Type + "& ANet, " + Type +
                           "& AXi, TRef<IErreur>& AErreur)";
  AH += "\n// The fields of " + E.Type + " that " + AChamp + " holds alike, copied by name (not its references" + Calcules +
        ");\n// the unit's conversion calls it and converts the others.\n" + Lire + ";\n";
  const std::vector<TChampStocke> Champs = ChampsCopiesBloc(S, E, EnregistrementCopie(S, E, AChamp), AChamp);
  AC += DefinitionCopie(Lire, Conversion(S, Champs, true, "ANet", "AXi", "ATable."));
  // Written back only where the current layout stores it.
  const bool Ecrit = std::any_of(S.Layouts.begin(), S.Layouts.end(), [&](const TLayout& Y) {
    if (!Y.Courant()) return false;
    const std::vector<TChampStocke> C = ChampsStockes(S, Y);
    return std::any_of(C.begin(), C.end(), [&](const TChampStocke& F) { return F.Type == E.Type; });
  });
  if (!Ecrit) return;
  const std::string Ecrire = "void CopierChampsXiEnNet(const " + S.BaseStockee + "& ATable, const " + Type + "& AXi, " + E.Type +
                             "& ANet, TRef<IErreur>& AErreur)";
  AH += Ecrire + ";\n";
  AC += DefinitionCopie(Ecrire, Conversion(S, Champs, false, "ANet", "AXi", "ATable."));
}

// The in-memory fields that every record read sets ('memoire lu <value>').
std::string ValeursLues(const TSchema& S) { return Affectations(S, &TChamp::ValeurLue, "AXi"); }

// The stored unit's written parts as they are built: its header and its source.
struct TTexteNet {
  std::string H, C;
};

// The header's first comment: the layouts by base and where the table appears.
std::string CommentaireNet(const TSchema& S, const std::string& Xi) {
  std::string H;
  H += "// The stored layouts of " + Xi + ", stored as \"" + S.NomStocke + "\"" +
       (S.Extension.empty() ? ", always in the single base file"
                            : ", in a file of its own (extension " + S.Extension + ") in the older bases that had one") +
       ".\n//\n//   layout by base";
  H += std::string(40 - 17, ' ') + "record size\n";
  for (const TLayout& Y : S.Layouts) {
    const std::string Cond = "//   " + TexteCondition(Y);
    H += Cond + std::string(Cond.size() < 40 ? 40 - Cond.size() : 1, ' ') + Y.Classe + "  " + std::to_string(Y.Taille) +
         (Y.Courant() ? "" : "  read only") + "\n";
  }
  if (S.SansInstanciateur) H += "//\n// The stored unit registers the table.\n";
  else if (S.Apparitions.empty()) H += "//\n// The table is in every version.\n";
  else {
    H += "//\n// The table appears at";
    for (size_t I = 0; I < S.Apparitions.size(); ++I)
      H += std::string(I ? "," : "") + " " + TexteVersion(S.Apparitions[I].second) +
           (S.Apparitions[I].first == "*" ? " whatever the product" : " in " + S.Apparitions[I].first + " bases");
    H += ", in every version otherwise.\n";
  }
  return H;
}

// The headers: those of the layouts in H, those of the unit's code in AEntetes.
void InclusionsLayoutsNet(const TSchema& S, const std::string& AChemin, const std::string& ATable,
                          const std::string& ABaseStockee, const std::string& ASchema, std::string& H,
                          std::set<std::string>& Entetes) {
  const std::string EnteteBase = S.EnteteBaseStockee.empty() ? ABaseStockee : S.EnteteBaseStockee;
  // The layouts need the record only; the table and the referenced ones are for the unit's code.
  // A table the build writes whole (its header is <Table>.schema.h) changes only with its record.
  const bool TableEcrite = ATable.size() > 9 && ATable.compare(ATable.size() - 9, 9, ".schema.h") == 0;
  const std::string Enregistrement =
      TableEcrite ? ATable : ATable.substr(0, ATable.rfind('/') + 1) + ASchema + ".enregistrement.h";
  // store/SchemaNet.h brings <array> and <vector> too.
  H += "#pragma once\n\n#include \"" + EnteteBase + "\"\n#include \"" + Enregistrement +
       "\"\n#include \"store/SchemaNet.h\"\n";
  for (const std::string& E : S.InclusionsNet) H += "#include \"" + E + "\"\n";
  // The records of other tables that older layouts' fields fill ('copies-vers').
  std::set<std::string> AutresEnregistrements;
  for (const TLayout& Y : S.Layouts)
    for (const TLayout::TCopieVers& V : Y.CopiesVers)
      AutresEnregistrements.insert(V.Chemin.substr(0, V.Chemin.size() - 7) + ".enregistrement.h");
  for (const std::string& E : AutresEnregistrements) H += "#include \"" + E + "\"\n";
  // The built-in articles' manager: its base, and the unit's header where the unit declares it.
  if (S.LigneGestionnaire) {
    const std::string EnteteGestionnaires = EnteteBase.substr(0, EnteteBase.rfind('/') + 1) + "GestionnaireArticlesInitiauxDorvan.h";
    if (!S.Gestionnaire.count("propre")) H += "#include \"" + EnteteGestionnaires + "\"\n";
    Entetes.insert(S.Gestionnaire.count("propre") ? AChemin + ".h" : EnteteGestionnaires);
  }
  // The teacher edition's deletions that older layouts mark ('suppression-client').
  if (std::any_of(S.Layouts.begin(), S.Layouts.end(), [](const TLayout& Y) { return Y.SuppressionClient; }))
    Entetes.insert(EnteteBase.substr(0, EnteteBase.rfind('/') + 1) + "ChampsStockesDor.h");
  H += "\nnamespace qv {\n";
  Entetes.insert(ATable);
}

// The stored records of the records the table holds, the older layouts' records and arrays, the
// routines run before a layout is read.
void EnregistrementsNet(const TSchema& S, TTexteNet& T) {
  std::string& H = T.H;
  std::string& C = T.C;
  // The stored records of the records the table holds, their references as idents (an imported
  // schema's are written by its own stored unit, whose header 'inclut-stocke' gives).
  std::set<std::string> Ecrits;
  for (const TLayout& Y : S.Layouts) {
    if (Y.Liste) continue;
    for (const TChampStocke& F : ChampsStockes(S, Y)) {
      if (!F.Imbrique || F.Imbrique->Importe || !Ecrits.insert(F.Type).second) continue;
      H += EnregistrementNet(F.Type, ChampsImbriques(S, F), false, F.Taille);
    }
  }
  // The older layouts' records and arrays.
  for (const auto& [Genre, I] : S.OrdreNet) {
    if (Genre == 't') {
      const TTableau& T = S.Tableaux[I];
      H += "\nusing " + T.Type + " = " +
           (T.Index.empty() ? "std::array<" + T.Element + ", " + std::to_string(T.Nombre) + ">"
                            : "TTableauIndexe<" + T.Index + ", " + T.Element + ">") + ";\n";
    } else {
      const TEnregistrementStocke& E = S.EnregistrementsStockes[I];
      H += EnregistrementNet(E.Type, ChampsEnregistrementStocke(S, E), E.Aligne, E.Taille);
      for (const std::string& Champ : E.Copies) CopiesBloc(S, E, Champ, H, C);
    }
  }
  std::set<std::string> Preparations;
  for (const TLayout& Y : S.Layouts)
    if (!Y.AvantLecture.empty() && Preparations.insert(Y.AvantLecture).second)
      H += "\n// Called before a layout that names it is read (the unit defines it).\nvoid " + Y.AvantLecture +
           "(TBaseXi* ABase);\n";

}

// A layout's class and stored record.
void ClasseLayoutNet(const TSchema& S, const TLayout& Y, const std::vector<TChampStocke>& Champs, TTexteNet& T) {
  std::string& H = T.H;
  const std::string Type = TypeEnregistrement(S), TN = TypeNet(Y);
  H += EnregistrementNet(TN, Champs, Y.Aligne, Y.Taille);
  const std::string Base = S.EnteteBaseStockee.empty() ? "" : ", " + S.BaseStockee;
  const std::string Parent = Y.Courant() ? "TNetXiDorType<" + Type + ", " + TN + Base + ">"
                                         : "TNetXiDorLecture<" + Type + ", " + TN + Base + ">";
  const std::string Using = Y.Courant() ? "TNetXiDorType" : "TNetXiDorLecture";
  // The hook run once the table is read is the unit's: declared here too, so that the layout's
  // own compiled part, which includes this header alone, sees it.
  if (!Y.ApresTable.empty())
    H += "\nvoid " + Y.ApresTable +
         (Y.ApresTableErreurs ? "(TNetXiDor& ATable, TRef<IErreur>& AErreur);\n" : "(TBaseXi* ABase);\n");
  H += "\nclass " + Y.Classe + " : public " + Parent + " {\n  QV_CLASSE(" + Y.Classe + ")\n public:\n  using " + Using +
       "::" + Using + ";\n";
  H += "  void ConvertirNetEnXi(const " + TN + "& ANet, " + Type +
       "& AXi, TRef<IErreur>& AErreur, Integer AFlag) override;\n";
  // The typed routines (store/SchemaNet.h), defined in the written unit.
  H += "  QV_ROUTINES_NET_TYPEES\n";
  if (Y.Ancien)
    H += "  // How the conversion finds the number of a referenced article from its ident.\n"
         "  void SetResolveurIdent(TResolveurIdent AResolveur) { FResolveur = std::move(AResolveur); }\n";
  if (Y.Courant())
    H += "  void ConvertirXiEnNet(const " + Type + "& AXi, " + TN +
         "& ANet, TRef<IErreur>& AErreur, Cardinal ANumero, Integer AFlag) override;\n";
  if (!Y.AvantLecture.empty())
    H += "  void AvantDeserialisation(TRef<IErreur>& AErreur) override {\n    " + Using +
         "::AvantDeserialisation(AErreur);\n    " + Y.AvantLecture + "(this->GetBaseXi());\n  }\n";
  if (!Y.ApresTable.empty())
    H += "  void ApresDeserialisation(TRef<IErreur>& AErreur) override {\n    " + Using +
         "::ApresDeserialisation(AErreur);\n    " + Y.ApresTable +
         (Y.ApresTableErreurs ? "(*this, AErreur);\n  }\n" : "(this->GetBaseXi());\n  }\n");
  if (Y.Publication) H += "  void ArticleModifie(Integer AGenre, Cardinal ANumero) override;\n";
  if (Y.ApresLecture || Y.SuppressionClient)
    H += "\n protected:\n  void ApresLectureArticle(const void* ANet, Cardinal ANumero, TRef<IErreur>& AErreur, const void* AXi) "
         "override;\n";
  if (Y.Ancien) H += "\n protected:\n  TResolveurIdent FResolveur;\n";
  H += "};\n";
  if (Y.Ancien)
    H += "\n// The layout's conversion (the unit defines it): the flag as the mode byte, the idents resolved.\n"
         "void ConvertirNetEnXi(const " + TN + "& ANet, " + Type +
         "& AXi, TRef<IErreur>& AErreur, Byte AMode,\n                      const TResolveurIdent& AResolveur);\n";
}

// A layout's definitions: its class, its copies, its written conversions (those of 'conversion par'
// gathered in AConversionsPar).
void ConversionLayoutNet(const TSchema& S, const TLayout& Y, const std::vector<TChampStocke>& Champs, TTexteNet& T,
                         std::string& ConversionsPar) {
  std::string& H = T.H;
  std::string& C = T.C;
  const std::string Type = TypeEnregistrement(S), TN = TypeNet(Y);
  const std::string Using = Y.Courant() ? "TNetXiDorType" : "TNetXiDorLecture";
  C += "\nQV_DEFINIR_ROUTINES_NET_TYPEES(" + Y.Classe + ")\n";
  C += "QV_DEFINIR_CLASSE(" + Y.Classe + ", " + S.BaseStockee + ")\n";
  if (Y.SuppressionClient)
    C += "\nvoid " + Y.Classe +
         "::ApresLectureArticle(const void* ANet, Cardinal ANumero, TRef<IErreur>& AErreur, const void* AXi) {\n"
         "  " + Using + "::ApresLectureArticle(ANet, ANumero, AErreur, AXi);\n"
         "  if (ANet) MemoriserSuppressionClient(*this, static_cast<const " + TN + "*>(ANet)->SuppressionClient, ANumero);\n}\n";
  if (Y.Copies) CopiesLayout(S, Y, TN, H, C);
  if (Y.ConversionPropre) return;
  if (!Y.ConversionPar.empty()) {
    ConversionsPar += " \\\n  void " + Y.Classe + "::ConvertirNetEnXi(const " + TN + "& ANet, " + Type +
                      "& AXi, TRef<IErreur>& AErreur, Integer AFlag) { \\\n    " + Y.ConversionPar +
                      "(*this, ANet, AXi, AErreur, AFlag); \\\n  }";
    return;
  }
  if (Y.Ancien) {
    C += "\nvoid " + Y.Classe + "::ConvertirNetEnXi(const " + TN + "& ANet, " + Type +
         "& AXi, TRef<IErreur>& AErreur, Integer AFlag) {\n  qv::ConvertirNetEnXi(ANet, AXi, AErreur, "
         "static_cast<Byte>(AFlag), FResolveur);\n}\n";
    return;
  }
  C += DefinitionCopie("void " + Y.Classe + "::ConvertirNetEnXi(const " + TN + "& ANet, " + Type +
                           "& AXi, TRef<IErreur>& AErreur, Integer)",
                       Conversion(S, Champs, true, "ANet", "AXi") + ValeursLues(S));
  if (!Y.Courant()) return;
  C += DefinitionCopie("void " + Y.Classe + "::ConvertirXiEnNet(const " + Type + "& AXi, " + TN +
                           "& ANet, TRef<IErreur>& AErreur, Cardinal, Integer)",
                       Conversion(S, Champs, false, "ANet", "AXi"));
}

// The instantiator's declaration: the built-in articles' manager, the layout's choice, the
// table's appearance, the registration.
void DeclarationInstanciateurNet(const TSchema& S, const std::string& Instanciateur, std::string& H) {
  const std::string Gestionnaire = "TGestionnaireArticlesInitiaux" + S.Nom;
  if (S.LigneGestionnaire && !S.Gestionnaire.count("propre")) {
    H += "\n// The built-in articles' manager, which the instantiator registers with the school base; the unit\n"
         "// defines its steps.\nclass " + Gestionnaire + " : public TGestionnaireArticlesInitiauxDorvan {\n public:\n"
         "  using TGestionnaireArticlesInitiauxDorvan::TGestionnaireArticlesInitiauxDorvan;\n";
    if (S.Gestionnaire.count("systeme")) H += "  void InitialiserArticlesSysteme(bool ALectureSeule) override;\n";
    if (S.Gestionnaire.count("predefinis")) H += "  void InitialiserArticlesPredefinis(bool ALectureSeule) override;\n";
    H += "};\n";
  }
  H += "\n// Registers \"" + S.NomStocke + "\" in the layout of the base's product, version and edition" +
       (S.LigneGestionnaire ? ",\n// and its built-in articles' manager with the school base" : "") + ".\nclass " +
       Instanciateur + " : public TClasseNonInstanciable {\n public:\n";
  H += "  static TFabriqueNetXi ChoisirLayout(TypeProduitQuorvale AProduit, const TypeVersion& AVersion, bool ADastrel);\n";
  H += "  // The first version holding the table in a base of AProduit; empty: every version.\n";
  H += "  static const std::vector<Byte>& Apparition(TypeProduitQuorvale AProduit);\n";
  H += "  // Nil when the base's version comes before the table.\n";
  H += std::string("  static TNetXi* ") + (S.InstanciateurPropre ? "Declarer" : "Instancier") + "(TNetBaseDor* ANetBase);\n};\n";
  H += "\n}  // namespace qv\n";

}

void DefinitionInstanciateurNet(const TSchema& S, const std::string& Instanciateur, std::string& C) {
  const std::string Xi = "TXi" + S.Nom, Gestionnaire = "TGestionnaireArticlesInitiaux" + S.Nom;
  bool AvecDastrel = false;
  for (const TLayout& Y : S.Layouts) AvecDastrel |= Y.Dastrel >= 0;
  std::string Choix, Constantes;
  std::set<std::string> Definies;
  const auto Constante = [&](const std::optional<TVersion>& V) {
    if (V && Definies.insert(NomConstanteVersion(*V)).second) Constantes += DefinitionConstanteVersion(*V);
  };
  const TLayout* Courant = nullptr;
  for (const bool Sinon : {false, true})
    for (const TLayout& Y : S.Layouts) {
      if (Y.Courant()) {
        Courant = &Y;
      } else if (Y.Sinon == Sinon) {
        Constante(Y.Depuis);
        Constante(Y.Avant);
        Choix += "  if (" + ConditionVersion(Y) + ") return &FabriqueNetXi<" + Y.Classe + ">;\n";
      }
    }
  Choix = Constantes + Choix;
  Choix += Courant ? "  return &FabriqueNetXi<" + Courant->Classe + ">;\n" : "  return nullptr;\n";
  C += "\n" + SansParametresInutilises("TFabriqueNetXi " + Instanciateur +
                                        "::ChoisirLayout(TypeProduitQuorvale AProduit, const TypeVersion& AVersion, bool ADastrel)",
                                        Choix, {"AProduit", "AVersion", "ADastrel"}) + " {\n" + Choix + "}\n";
  // "*": whatever the product.
  const bool Tous = !S.Apparitions.empty() && S.Apparitions.back().first == "*";
  // Each list made once in the program's life, as the choice's versions.
  std::string Versions;
  size_t N = 0;
  for (const auto& [P, V] : S.Apparitions) {
    std::string Octets;
    for (size_t I = 0; I < V.size(); ++I) Octets += (I ? ", " : "") + std::to_string(V[I]);
    const std::string Nom = "cApparition" + std::to_string(N++);
    Versions += "  static const std::vector<Byte> " + Nom + "{" + Octets + "};\n";
    Versions += P == "*" ? "  return " + Nom + ";\n" : "  if (AProduit == " + P + ") return " + Nom + ";\n";
  }
  if (!Tous) Versions += "  static const std::vector<Byte> cToutes;\n  return cToutes;\n";
  C += "\n" + SansParametresInutilises("const std::vector<Byte>& " + Instanciateur + "::Apparition(TypeProduitQuorvale AProduit)",
                                        Versions, {"AProduit"}) + " {\n" + Versions + "}\n";
  C += "\nTNetXi* " + Instanciateur + "::" + (S.InstanciateurPropre ? "Declarer" : "Instancier") + "(TNetBaseDor* ANetBase) {\n";
  C += "  const TypeProduitQuorvale Produit = ANetBase->GetProduitOrigine();\n";
  C += std::string("  const TFabriqueNetXi Layout = ChoisirLayout(Produit, ANetBase->VersionBase(), ") +
       (AvecDastrel ? "ANetBase->EstBaseDastrel()" : "false") + ");\n";
  const std::string Retour = S.LigneGestionnaire ? "  TNetXi* Table = " : "  return ";
  if (S.Extension.empty())
    C += Retour + "ANetBase->DeclarerTableNetMonoFichier(Layout, " + Xi + "::Classe(), Apparition(Produit), u\"" + S.NomStocke +
         "\");\n";
  else
    C += Retour + "ANetBase->DeclarerTableNet(Layout, " + Xi + "::Classe(), Apparition(Produit), u\"" + S.Extension + "\", u\"" +
         S.NomStocke + "\");\n";
  if (S.LigneGestionnaire)
    C += "  if (TBaseXi* Base = ANetBase->GetBaseXi())\n    Base->DeclarerGestionnaireArticlesInitiaux(\n        " + Xi +
         "::Classe(), TRef<IGestionnaireArticlesInitiaux>(Creer<" + Gestionnaire + ">(Base).get()));\n  return Table;\n";
  C += "}\n";
  C += "\n}  // namespace qv\n";
}

}  // namespace

void EcrireNet(const TSchema& S, const std::string& AMontre, const std::filesystem::path& ADossier,
               const std::string& AUnite, const std::string& AChemin, const std::string& ATable,
               const std::string& ABaseStockee, const std::string& ASchema) {
  const std::string Xi = "TXi" + S.Nom;
  const std::string Instanciateur = !S.NomInstanciateur.empty() ? S.NomInstanciateur
                                    : "TInstanciateur" + S.Nom + (S.InstanciateurPropre ? "_Base" : "");
  std::set<std::string> Entetes;
  // The referenced tables other than this one: their written header where it names their class.
  for (const TReference& R : S.References) {
    if (!R.Genre.empty()) continue;
    const std::string Entier = EnteteTable(S, R.Cible, ATable);
    const std::string Ecrit = R.Cible == Xi ? "" : EnteteTableReferencee(R.Cible, Entier);
    if (!Ecrit.empty()) GTablesParReference.insert(R.Cible);
    Entetes.insert(Ecrit.empty() ? Entier : Ecrit);
  }

  TTexteNet T;
  std::string& H = T.H;
  std::string& C = T.C;
  H = Entete(AMontre) + CommentaireNet(S, Xi);
  InclusionsLayoutsNet(S, AChemin, ATable, ABaseStockee, ASchema, H, Entetes);
  C = Entete(AMontre) + "#include \"" + AChemin + ".schema.h\"\n\n";
  for (const std::string& E : Entetes) C += "#include \"" + E + "\"\n";
  C += "\nnamespace qv {\n" + CopiesBlocs(S);

  EnregistrementsNet(S, T);
  std::string ConversionsPar;
  for (const TLayout& Y : S.Layouts) {
    const std::vector<TChampStocke> Champs = ChampsStockes(S, Y);
    ClasseLayoutNet(S, Y, Champs, T);
    ConversionLayoutNet(S, Y, Champs, T, ConversionsPar);
  }

  // The older layouts converted by a function of the unit, one template over their stored records:
  // the unit expands this once, after the function.
  if (!ConversionsPar.empty())
    H += "\n// The conversions of the layouts declared 'conversion par': each calls the unit's function with\n"
         "// (layout, stored record, record, error, flag); the unit writes this once, after its functions.\n"
         "#define QV_CONVERSIONS_" + S.Nom + ConversionsPar + "\n";

  // The instantiator.
  if (S.SansInstanciateur) {
    Ecrire(ADossier / (AUnite + ".schema.h"), H + "\n}  // namespace qv\n");
    Ecrire(ADossier / (AUnite + ".schema.cpp"), C + "\n}  // namespace qv\n");
    return;
  }
  DeclarationInstanciateurNet(S, Instanciateur, H);
  DefinitionInstanciateurNet(S, Instanciateur, C);
  Ecrire(ADossier / (AUnite + ".schema.h"), H);
  Ecrire(ADossier / (AUnite + ".schema.cpp"), C);
}

}  // namespace qv_schemas
