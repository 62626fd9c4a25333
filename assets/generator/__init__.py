"""Drawing and file-writing helpers of the asset generator (see ../generate.py)."""
